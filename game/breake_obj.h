#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

// A breakable object: the player's touch swaps it for its broken version and alarms the guards.
// One-shot: a collision and a trigger entry can arrive in the same physics step, so it keeps a flag.
class BreakeObj : public engine::Component {
  public:
    engine::Ref<engine::GameObject> ObjWhenBreak;
    bool mBroken = false;

    void OnCollisionEnter(engine::GameObject& other) override { breakBy(other); }
    void OnTriggerEnter(engine::GameObject& other) override { breakBy(other); }

  private:
    void breakBy(engine::GameObject& other);
};

}  // namespace game
