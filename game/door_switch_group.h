#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Animator;
}

namespace game {

// A floor switch that opens its door once the player steps on it. It joins the level's list of door
// switches on its first frame, so that the in-level screen can point at it until it is used.
class DoorSwitchGroup : public engine::Component {
  public:
    engine::Ref<engine::Animator> Door;
    // The switch's look once used. The game draws flat colours, so the "open" picture is a colour
    // written to the switch material's colour property.
    engine::Color OpenTex{0.2f, 0.8f, 0.3f, 1};
    bool mOpened = false;

    bool IsOpend() const { return mOpened; }

    void Start() override;
    void OnTriggerEnter(engine::GameObject& other) override;
};

}  // namespace game
