#pragma once

namespace sdk {

// A platform holder with nothing to hold.
class NBGSDKCallbackIOS {
  public:
    NBGSDKCallbackIOS() = default;
};

}  // namespace sdk
