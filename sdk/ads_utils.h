#pragma once
#include <functional>

namespace sdk {

enum class NBGRVPositionName { Robux };

// The game's advert wrappers.
//
// Not built yet: the rewarded advert is never available here, so no result is delivered. The SDK
// bridge issue replaces this file.
class AdsUtils {
  public:
    static void PlayReward(NBGRVPositionName position, std::function<void(bool)> callback);
};

}  // namespace sdk
