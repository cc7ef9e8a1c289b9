#include "rewardtasks/mmo_module.h"

#include "engine/core/ref.h"
#include "engine/scene/engine.h"

namespace rewardtasks {

namespace {
engine::Ref<MMOModule> gInstance;
}

MMOModule* MMOModule::Instance() {
    if (MMOModule* m = gInstance.get()) return m;
    engine::GameObject* go = engine::CreateGameObject(kObjectName);
    engine::DontDestroyOnLoad(go);
    gInstance = go->AddComponent<MMOModule>();
    go->SetActive(false);
    return gInstance.get();
}

void MMOModule::StartGame(std::function<void()> pDelCheckOver, bool pIsMMOUser, int pDiamond, int pLevel) {
    mIsMMOUserArg = pIsMMOUser;
    mDiamond = pDiamond;
    mLevel = pLevel;
    if (pDelCheckOver) pDelCheckOver();
}

}  // namespace rewardtasks
