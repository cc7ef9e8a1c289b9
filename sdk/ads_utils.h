#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "sdk/nbg_enums.h"
#include "sdk/sdk_types.h"

namespace sdk {

// The advert wrappers the game's screens and flow use.
class AdsUtils {
  public:
    // Asks for a rewarded advert (SDK toast on, no show-failed action). When `owner` is given, the
    // result reaches `pSuccessCallback` only while the owner is alive: a screen that closed before
    // the answer hears nothing.
    static void PlayReward(NBGRVPositionName pos, std::function<void(bool)> pSuccessCallback,
                           engine::Ref<engine::Component> owner = {});
    // Asks for an interstitial of kind IV1 (pNormalIV) or IV2. Always answers false.
    static bool PlayInterstitial(NBGIVAdPositionName pAdPos, bool pNormalIV, Action pCallback);
};

}  // namespace sdk
