#include "sdk/ads_utils.h"

#include "sdk/nbg_debugger.h"
#include "sdk/nbg_sdk_manager.h"

namespace sdk {

void AdsUtils::PlayReward(NBGRVPositionName pos, std::function<void(bool)> pSuccessCallback,
                          engine::Ref<engine::Component> owner) {
    NBGSDKManager* manager = NBGSDKManager::Instance();
    if (!manager) return;
    const bool guarded = !owner.handle().IsNull();
    auto result = [cb = std::move(pSuccessCallback), owner, guarded](bool pResult) {
        if (guarded && !owner.alive()) {
            NBGDebugger::LogDebug("rewarded result for a screen that is gone: ignored");
            return;
        }
        if (cb) cb(pResult);
    };
    manager->ShowRewardAd(pos, std::move(result), nullptr, true);
}

bool AdsUtils::PlayInterstitial(NBGIVAdPositionName pAdPos, bool pNormalIV, Action pCallback) {
    if (NBGSDKManager* manager = NBGSDKManager::Instance())
        manager->ShowInterstitialAd(pAdPos, std::move(pCallback), pNormalIV ? IVADType::IV1 : IVADType::IV2);
    return false;
}

}  // namespace sdk
