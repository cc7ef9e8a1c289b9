#include "rewardtasks/register_reward_task_components.h"

#include "engine/scene/component_registry.h"
#include "rewardtasks/mmo_module.h"

namespace rewardtasks {

void RegisterRewardTaskComponents(engine::ComponentRegistry& registry) {
    registry.Register<MMOModule>(MMOModule::kObjectName);
}

}  // namespace rewardtasks
