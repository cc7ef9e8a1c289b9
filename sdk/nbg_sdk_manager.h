#pragma once
#include <functional>
#include <string>

#include "engine/scene/component.h"

namespace sdk {

// The game's one entry to the publisher SDK.
//
// Not built yet: only the operations the game core calls, with the answers of an SDK that is not
// available (the initialisation answers "failed", which starts the game like a success). The SDK
// bridge issue replaces this file.
class NBGSDKManager : public engine::Component {
  public:
    static NBGSDKManager* Instance();

    void InitSDK(std::function<void()> initCallback);
    void LogEvent(const std::string& eventSort, const std::string& key, const std::string& value);

  private:
    bool mInitialised = false;
};

}  // namespace sdk
