#pragma once
#include <gtest/gtest.h>

#include <string>

#include "engine/scene/engine.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "tests/game/game_world.h"

namespace test {

// A game world with a root canvas over the logical screen (1080 x 1920, origin bottom-left) and
// controls placed on it by their centre in logical pixels.
class UiScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        canvasObject_ = world_.engine().scene().CreateObject(
            "Canvas", std::make_unique<engine::RectTransform>(), nullptr);
        canvasObject_->AddComponent<engine::Canvas>();
    }
    // A control with a raycast-target image, centred at `centre`.
    engine::RectTransform& Control(const std::string& name, engine::vec2 centre = kCentre,
                                   engine::vec2 size = engine::vec2(200),
                                   engine::Transform* parent = nullptr) {
        engine::GameObject* go = world_.engine().scene().CreateObject(
            name, std::make_unique<engine::RectTransform>(), parent ? parent : &canvasObject_->transform());
        auto& r = static_cast<engine::RectTransform&>(go->transform());
        r.SetSizeDelta(size);
        r.SetPosition(engine::vec3(centre, 0));
        go->AddComponent<engine::Image>();
        return r;
    }
    // A press and a release at one point.
    void Tap(engine::vec2 p) {
        world_.Press(p);
        world_.Release(p);
    }

    static constexpr engine::vec2 kCentre{540, 960};
    static constexpr engine::vec2 kOff{50, 50};  // a point no control covers
    GameWorld world_;
    engine::GameObject* canvasObject_ = nullptr;
};

}  // namespace test
