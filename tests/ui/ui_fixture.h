/*
 * Starts a headless engine for each test and registers the component types that templates may
 * name. SetUp runs before the test body, so objects can be made at once. Build goes from JSON text
 * through a stored template to a live object, and Child and Rect then reach into the result.
 */
#pragma once
#include <memory>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_registration.h"
#include "tests/support/engine_fixture.h"
#include "ui/widgets/widget_registration.h"

namespace ui_testing {

// A headless engine with the tween manager and the curve components installed, and helpers for plain
// and UI objects.
class UiFixture : public testing_support::EngineFixture {
  protected:
    // The tween manager is one shared instance, so tweens left by an earlier test are cleared
    // before it is tied to this engine.
    void SetUp() override {
        EngineFixture::SetUp();
        engine::TweenManager::Instance().Clear();
        engine::TweenManager::Instance().Install(engine());
        ui::InstallWidgetAnimation(engine());
        engine::RegisterUiComponents(engine().registry());
        ui::RegisterWidgetComponents(engine().registry());
        engine::SpriteAtlas::Instance().Build();
    }
    // Tweens are dropped while the engine still exists.
    void TearDown() override {
        engine::TweenManager::Instance().Clear();
        EngineFixture::TearDown();
    }
    engine::GameObject* MakeUi(const std::string& name, engine::Transform* parent = nullptr) {
        return scene().CreateObject(name, std::make_unique<engine::RectTransform>(), parent);
    }
    engine::GameObject* Make(const std::string& name) { return scene().CreateObject(name); }
    // Loads and instantiates a template written by the test.
    engine::GameObject* Build(const std::string& path, const std::string& json) {
        WriteContent(path + ".json", json);
        const engine::Template* t = engine::Resources::Load(path);
        return t ? engine::Instantiate(*t) : nullptr;
    }
    static engine::GameObject* Child(engine::GameObject& go, const std::string& path) {
        engine::Transform* t = go.transform().Find(path);
        return t ? &t->gameObject() : nullptr;
    }
    // The cast is unchecked: go must come from MakeUi or from a template with a RectTransform; an
    // object from Make does not qualify.
    static engine::RectTransform& Rect(engine::GameObject& go) {
        return static_cast<engine::RectTransform&>(go.transform());
    }
};

}  // namespace ui_testing
