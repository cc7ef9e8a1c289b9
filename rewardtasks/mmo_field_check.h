#pragma once
#include <initializer_list>
#include <utility>

#include "engine/core/log.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace rewardtasks {

// Logs every template field of `owner` that is not set, by name. Code that uses such a field checks
// it again and skips the step.
inline void CheckFields(const engine::Component& owner, const char* className,
                        std::initializer_list<std::pair<const char*, bool>> fields) {
    for (const auto& [name, set] : fields)
        if (!set)
            engine::Log::Error(className, " on '", owner.gameObject().name(), "': field ", name,
                               " is not set");
}

// Switches a template object on or off; a missing one is skipped (CheckFields reported it).
inline void SetShown(engine::GameObject* go, bool on) {
    if (go && go->activeSelf() != on) go->SetActive(on);
}
}  // namespace rewardtasks
