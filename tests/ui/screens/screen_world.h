#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/registration.h"
#include "app/world.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/storage/storage.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/null_texture_sink.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_system.h"
#include "game/agent_manager.h"
#include "game/coroutine_tool.h"
#include "game/game_manager.h"
#include "game/music_manager.h"
#include "game/player_data.h"
#include "game/skin_manager.h"
#include "sdk/native_sdk_host.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"
#include "ui/screens/ui_manager.h"

namespace test {

// The real scene on a manual clock with the UI toolkit installed, fresh stored settings and the
// stand-in native SDK (scripted through its settings file in the save folder). Game time advances
// only through Frame and Wait; adverts answer on the SDK's thread after a short real delay, so Pump
// runs frames until something has happened.
class ScreenWorld : public ::testing::Test {
  protected:
    // Stored values to write before the scene starts.
    virtual void Prepare() {}

    void SetUp() override {
        Script("");
        app::WorldOptions o;
        o.jvm = true;
        world_ = MakeWorld(std::move(o), save_.path());
        engine_ = &world_->engine();
        clock_ = world_->manualClock();
        ui_ = world_->ui();
        Prepare();
        ASSERT_TRUE(engine_->LoadSceneNow("Main"));
        ASSERT_TRUE(Pump([] { return ui::UIManager::Instance().IsUIOpened("MainUI"); }))
            << "the start-up never reached the main screen";
    }
    void TearDown() override {
        // Answers already under way land in this world, not the next one.
        if (world_) Pump([] { return false; }, 60);
        world_.reset();
    }

    // Replaces the stand-in's script; answers come after 20 ms unless the script says otherwise.
    void Script(const std::string& settings) {
        std::ofstream(save_ / "sdk-standin.properties", std::ios::trunc) << "advert.delay.ms=20\n"
                                                                         << settings;
    }
    void Frame(double dt = 1.0 / 60) { world_->Step(dt); }
    // Game time in frames of at most 0.05 s.
    void Wait(double seconds) {
        while (seconds > 1e-9) {
            double dt = std::min(seconds, 0.05);
            Frame(dt);
            seconds -= dt;
        }
    }
    // Frames of 1/60 s with short real sleeps until `done` or the real time limit.
    bool Pump(const std::function<bool()>& done, int ms = 4000) {
        const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
        while (std::chrono::steady_clock::now() < until) {
            Frame();
            if (done()) return true;
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        }
        return done();
    }

    // A press and release on the middle of the node, through the UI event system.
    void Tap(engine::Transform* node) {
        ASSERT_NE(node, nullptr);
        engine::vec2 at = Centre(node);
        ui_->HandlePointer({engine::EventSystem::PointerInput::Kind::Down, 0, at});
        ui_->HandlePointer({engine::EventSystem::PointerInput::Kind::Up, 0, at});
    }
    void Drag(engine::Transform* node, float dx) {
        ASSERT_NE(node, nullptr);
        engine::vec2 at = Centre(node);
        using K = engine::EventSystem::PointerInput::Kind;
        ui_->HandlePointer({K::Down, 0, at});
        for (int i = 1; i <= 10; ++i) ui_->HandlePointer({K::Move, 0, at + engine::vec2(dx * i / 10, 0)});
        ui_->HandlePointer({K::Up, 0, at + engine::vec2(dx, 0)});
    }
    static engine::vec2 Centre(engine::Transform* node) {
        ui_flush();
        if (auto* r = dynamic_cast<engine::RectTransform*>(node)) {
            auto c = r->GetWorldCorners();
            return engine::vec2((c[0] + c[2]) * 0.5f);
        }
        return engine::vec2(node->position());
    }
    static void ui_flush() {
        if (auto* s = engine::UiSystem::Current()) s->Flush();
    }

    // The stand-in's journal: every call of `method`, in order.
    std::vector<nlohmann::json> Journal(const std::string& method) const {
        std::vector<nlohmann::json> out;
        std::ifstream in(save_ / "sdk-events.jsonl");
        for (std::string line; std::getline(in, line);) {
            auto j = nlohmann::json::parse(line, nullptr, false);
            if (!j.is_discarded() && j.value("method", "") == method) out.push_back(j);
        }
        return out;
    }
    // How many rewarded-button impressions name `position`.
    int Impressions(const std::string& position) const {
        int n = 0;
        for (const auto& j : Journal("onEvent"))
            if (j["args"].size() == 3 && j["args"][0] == "ad_button_show" && j["args"][2] == position) ++n;
        return n;
    }
    // Level-end reports as "level:result" texts.
    std::vector<std::string> LevelEnds() const {
        std::vector<std::string> out;
        for (const auto& j : Journal("levelEnd"))
            out.push_back(j["args"][0].get<std::string>() + ":" + j["args"][1].dump());
        return out;
    }

    template <class T>
    T* Screen(const char* name) {
        return dynamic_cast<T*>(ui::UIManager::Instance().GetUI(name));
    }
    bool Open(const char* name) const { return ui::UIManager::Instance().IsUIOpened(name); }

    TempFolder save_;
    std::unique_ptr<app::World> world_;
    engine::Engine* engine_ = nullptr;
    engine::ManualClock* clock_ = nullptr;
    engine::UiSystem* ui_ = nullptr;
};

}  // namespace test
