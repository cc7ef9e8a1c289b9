#pragma once
#include <functional>

#include "engine/scene/component.h"

namespace rewardtasks {

// The reward-task module's controller and the game's door into it.
//
// Not built yet: only the start check the level load calls, remembering its arguments. The
// reward-task module issue replaces this file.
class MMOModule : public engine::Component {
  public:
    static constexpr const char* kObjectName = "MMOModule";

    // Made on first use, switched off and kept across scene loads.
    static MMOModule* Instance();

    void StartGame(std::function<void()> pDelCheckOver, bool pIsMMOUser, int pDiamond, int pLevel);

    bool mIsMMOUserArg = false;
    int mDiamond = 0;
    int mLevel = 0;
};

}  // namespace rewardtasks
