/*
 * Gives a test an engine driven by a hand-advanced clock and a folder of its own as the single
 * content root. Templates go in through WriteContent, and Step then moves time and runs frames.
 * The resource cache is reached through static calls rather than through the engine, so it is
 * emptied on both sides of the test.
 */
#pragma once
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/time/clock.h"

namespace testing_support {

// A headless engine on a manual clock, with a scratch content root for templates written by the test.
class EngineFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto clock = std::make_unique<engine::ManualClock>();
        // Taken before the move, since the engine then owns the clock; the pointer dangles once
        // TearDown resets engine_.
        clock_ = clock.get();
        engine_ = std::make_unique<engine::Engine>(std::move(clock));
        content_ = std::filesystem::temp_directory_path() /
                   ("ss-test-" + std::to_string(::getpid()) + "-" +
                    ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(content_);
        std::filesystem::create_directories(content_);
        engine::Resources::ClearCache();
        engine::Resources::SetRoots({content_});
    }
    void TearDown() override {
        engine_.reset();
        engine::Resources::ClearCache();
        std::filesystem::remove_all(content_);
    }
    // Advances the clock by dt and runs one frame, n times.
    void Step(int n = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) {
            // The clock moves before the frame runs, so Step(3, 0.5) runs its frames 0.5, 1.0 and
            // 1.5 seconds past the start.
            clock_->Advance(dt);
            engine_->Frame();
        }
    }
    void WriteContent(const std::string& path, const std::string& text) {
        auto p = content_ / path;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p) << text;
    }
    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return engine_->scene(); }

    engine::ManualClock* clock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    std::filesystem::path content_;
};

}  // namespace testing_support
