#pragma once
#include <string>

#include "engine/scene/component.h"

namespace game {

// A locked door: the player carrying the key named `lockName` opens it, and gives up the key. The
// door's two leaves are siblings of the lock under its parent.
class LockObj : public engine::Component {
  public:
    std::string lockName;

    void Awake() override;
    void OnTriggerEnter(engine::GameObject& other) override;
};

}  // namespace game
