#pragma once

namespace sdk {

// A platform holder with nothing to hold.
class NBGSDKCallbackAndroid {
  public:
    NBGSDKCallbackAndroid() = default;
};

}  // namespace sdk
