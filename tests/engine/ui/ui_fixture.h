/*
 * Gives UI tests an engine whose time moves only when a test steps it. SetUp builds the engine,
 * registers the UI component types, installs the UI system and adds the canvas, in that order.
 * Tests then hang nodes below root() and either step whole frames or hand pointer input straight
 * to the UI system, with no frame in between.
 */
#pragma once
#include <gtest/gtest.h>

#include <memory>

#include "engine/scene/engine.h"
#include "engine/time/clock.h"
#include "engine/ui/canvas.h"
#include "engine/ui/null_texture_sink.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_registration.h"
#include "engine/ui/ui_system.h"

namespace engine {

// A headless engine on a manual clock with the UI installed and a root canvas of 1080 x 1920.
class UiFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        auto c = std::make_unique<ManualClock>();
        // The engine takes ownership of the clock, so its address is kept here first for Step.
        clock = c.get();
        engine = std::make_unique<Engine>(std::move(c));
        RegisterUiComponents(engine->registry());
        UiSystem::Options o;
        o.textures = &sink;
        ui = UiSystem::Install(*engine, o);
        canvasObject = engine->scene().CreateObject("Canvas", std::make_unique<RectTransform>(), nullptr);
        canvas = canvasObject->AddComponent<Canvas>();
    }
    void TearDown() override {
        // The UI system was installed on the engine, so it goes first, while the engine still
        // exists.
        ui.reset();
        engine.reset();
    }
    RectTransform& Node(const std::string& name, Transform* parent, vec2 pos = vec2(0),
                        vec2 size = vec2(100)) {
        GameObject* go = engine->scene().CreateObject(name, std::make_unique<RectTransform>(), parent);
        auto& r = static_cast<RectTransform&>(go->transform());
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(pos);
        return r;
    }
    RectTransform& root() { return static_cast<RectTransform&>(canvasObject->transform()); }
    void Step(float dt = 1.0f / 60) {
        clock->Advance(dt);
        engine->Frame();
    }
    bool Press(vec2 p, int id = 0) {
        return ui->HandlePointer({EventSystem::PointerInput::Kind::Down, id, p});
    }
    bool Move(vec2 p, int id = 0) {
        return ui->HandlePointer({EventSystem::PointerInput::Kind::Move, id, p});
    }
    bool Release(vec2 p, int id = 0) {
        return ui->HandlePointer({EventSystem::PointerInput::Kind::Up, id, p});
    }

    // Declared before ui and engine, so it is destroyed after them; the UI options point at it.
    NullTextureSink sink;
    ManualClock* clock = nullptr;
    std::unique_ptr<Engine> engine;
    std::unique_ptr<UiSystem> ui;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
};

}  // namespace engine
