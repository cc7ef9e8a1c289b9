/*
 * Drives an animator frame by frame without real time and records which events it raised. The
 * fixture puts an animator and a log on one actor. Each frame moves the manual clock and then runs
 * the engine, and events raised along the way land in the log stamped with that frame's game time.
 * Tests supply a controller from JSON text before they run frames.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animation.h"
#include "engine/anim/animator.h"
#include "engine/core/log_capture.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/method_registry.h"
#include "engine/time/clock.h"
#include "engine/time/time.h"

namespace test {

// Receives animation events by name and records when each arrived (game time of its frame).
class EventLog : public engine::Component {
  public:
    struct Hit {
        std::string name;
        double time;
    };
    void Begin() { Add("Begin"); }
    void Step() { Add("Step"); }
    void Hit_() { Add("Hit"); }
    void Over() {
        Add("Over");
        // Called after the hit is recorded, so a callback that restarts or redirects the animator
        // still finds this event counted.
        if (onOver) onOver();
    }
    void Add(std::string name) { hits.push_back({std::move(name), engine::Time::timeAsDouble()}); }
    int Count(const std::string& name) const {
        int n = 0;
        for (const auto& h : hits) n += h.name == name;
        return n;
    }
    std::vector<Hit> hits;
    std::function<void()> onOver;

    static void RegisterMethods() {
        engine::MethodRegistry::Register<EventLog>("Begin", &EventLog::Begin);
        engine::MethodRegistry::Register<EventLog>("Step", &EventLog::Step);
        engine::MethodRegistry::Register<EventLog>("Hit", &EventLog::Hit_);
        engine::MethodRegistry::Register<EventLog>("Over", &EventLog::Over);
    }
};

inline std::shared_ptr<const engine::AnimatorController> Controller(const std::string& text) {
    // A parse failure is reported here and yields null, so the test log shows the parser's message
    // beside the test that used the text.
    auto r = engine::AnimatorController::Parse(nlohmann::json::parse(text), "test");
    EXPECT_TRUE(r.ok()) << r.message();
    return r.ok() ? *r : nullptr;
}

// An engine on a manual clock with the Animate stage installed, and one actor carrying an animator
// and an event log.
class AnimFixture : public ::testing::Test {
  protected:
    // The engine owns the clock and clock_ only observes it. clock_ is declared before engine_, so
    // it is already set when the engine takes it over.
    AnimFixture() : clock_(new engine::ManualClock), engine_(std::unique_ptr<engine::Clock>(clock_)) {
        engine::InstallAnimation(engine_);
        EventLog::RegisterMethods();
        actor = engine::CreateGameObject("Actor");
        log = actor->AddComponent<EventLog>();
        animator = actor->AddComponent<engine::Animator>();
    }
    void Frame(float dt) {
        clock_->Advance(dt);
        engine_.Frame();
    }
    void Run(float seconds, float dt) {
        // Rounds to the nearest whole frame, since a float quotient can land just under the
        // integer: 2.0 / 0.1 gives 20 frames, not 19.
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Frame(dt);
    }

    engine::ManualClock* clock_;
    engine::Engine engine_;
    engine::GameObject* actor = nullptr;
    EventLog* log = nullptr;
    engine::Animator* animator = nullptr;
};

}  // namespace test
