/*
 * Logs a warning for each request; the callback is never run.
 */
#include "sdk/ads_utils.h"

#include "engine/core/log.h"

namespace sdk {

void AdsUtils::PlayReward(NBGRVPositionName, std::function<void(bool)>) {
    engine::Log::Warning("AdsUtils.PlayReward: no rewarded advert is available");
}

}  // namespace sdk
