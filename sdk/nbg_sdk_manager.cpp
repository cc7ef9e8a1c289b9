#include "sdk/nbg_sdk_manager.h"

#include <memory>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "sdk/loom.h"

namespace sdk {

namespace {
engine::Ref<NBGSDKManager> gInstance;
}

NBGSDKManager* NBGSDKManager::Instance() {
    if (NBGSDKManager* m = gInstance.get()) return m;
    if (NBGSDKManager* found = engine::FindObjectOfType<NBGSDKManager>(true)) {
        gInstance = found;
        return found;
    }
    engine::GameObject* go = engine::CreateGameObject("NBGSDKManager");
    engine::DontDestroyOnLoad(go);
    gInstance = go->AddComponent<NBGSDKManager>();
    return gInstance.get();
}

void NBGSDKManager::InitSDK(std::function<void()> initCallback) {
    if (mInitialised) return;
    mInitialised = true;
    auto action = std::make_shared<std::function<void()>>(std::move(initCallback));
    Loom::QueueOnMainThread(
        [action](const std::any&) {
            if (*action) std::exchange(*action, nullptr)();
        },
        std::any());
}

void NBGSDKManager::LogEvent(const std::string& eventSort, const std::string& key, const std::string& value) {
    engine::Log::Debug("NBGSDKManager.LogEvent ", eventSort, " ", key, "=", value);
}

}  // namespace sdk
