#pragma once

namespace engine {
class ComponentRegistry;
}

namespace rewardtasks {

// Registers the component types of the reward-task module that templates may name.
void RegisterRewardTaskComponents(engine::ComponentRegistry& registry);

}  // namespace rewardtasks
