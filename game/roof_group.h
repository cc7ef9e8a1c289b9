#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

// A side room's roof, hidden while the player is inside the room's volume.
class RoofGroup : public engine::Component {
  public:
    engine::Ref<engine::GameObject> Roof;

    void OnTriggerEnter(engine::GameObject& other) override { show(other, false); }
    void OnTriggerExit(engine::GameObject& other) override { show(other, true); }

  private:
    void show(engine::GameObject& other, bool shown);
};

}  // namespace game
