#pragma once
#include <string>

#include "sdk/callback_slot.h"
#include "sdk/nbg_enums.h"

namespace sdk {

// The process-wide holder of the game's result actions: one slot per kind of answer. The focus,
// reward-click and function-switch slots keep their action; the others are emptied after delivery.
class NBGSDKCallback {
  public:
    NBGSDKCallback() = default;

    static inline CallbackSlot<> initAction{"initAction"};
    static inline CallbackSlot<bool> gameFocusAction{"gameFocusAction"};
    static inline CallbackSlot<bool, std::string> userSourceAction{"userSourceAction"};
    static inline CallbackSlot<bool, std::string, std::string> userSourceWithCampaignAction{
        "userSourceWithCampaignAction"};
    static inline CallbackSlot<FunctionType, bool> functionSwitchAction{"functionSwitchAction"};
    static inline CallbackSlot<CommonCallbackCode, std::string> commonAction{"commonAction"};
    static inline CallbackSlot<> rewardClickAction{"rewardClickAction"};
    static inline CallbackSlot<> interstitialDoneAction{"interstitialDoneAction"};
    static inline CallbackSlot<bool> rewardResultAction{"rewardResultAction"};
    static inline CallbackSlot<> rewardShowFailedAction{"rewardShowFailedAction"};

    static void SetInitCallback(std::function<void()> a) { initAction.Set(std::move(a)); }
    static void SetGameFocusCallback(std::function<void(bool)> a) { gameFocusAction.Set(std::move(a)); }
    static void SetNBGUserSourceCallback(std::function<void(bool, std::string)> a) {
        userSourceAction.Set(std::move(a));
    }
    static void SetNBGUserSourceCallback(std::function<void(bool, std::string, std::string)> a) {
        userSourceWithCampaignAction.Set(std::move(a));
    }
    static void SetFunctionSwitchCalllback(std::function<void(FunctionType, bool)> a) {
        functionSwitchAction.Set(std::move(a));
    }
    static void SetNBGCommonCallback(std::function<void(CommonCallbackCode, std::string)> a) {
        commonAction.Set(std::move(a));
    }
    static void SetRewardClickCallback(std::function<void()> a) { rewardClickAction.Set(std::move(a)); }
    // Empties every slot (the world's teardown: the actions hold objects of a scene that is gone).
    static void ClearAll() {
        initAction.Clear();
        gameFocusAction.Clear();
        userSourceAction.Clear();
        userSourceWithCampaignAction.Clear();
        functionSwitchAction.Clear();
        commonAction.Clear();
        rewardClickAction.Clear();
        interstitialDoneAction.Clear();
        rewardResultAction.Clear();
        rewardShowFailedAction.Clear();
    }
};

}  // namespace sdk
