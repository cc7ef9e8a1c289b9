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
    // Why the lock as placed can never open its door (the no-key text as its name, its door leaves
    // not beside it, no key of its name in its level), or empty.
    std::string ContentFault() const;
    void OnTriggerEnter(engine::GameObject& other) override;
};

}  // namespace game
