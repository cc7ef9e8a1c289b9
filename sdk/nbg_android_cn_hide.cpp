/*
 * Shows its object when the manager exists and reports the GooglePlay channel; a null manager
 * hides it too.
 */
#include "sdk/nbg_android_cn_hide.h"

#include "engine/scene/game_object.h"
#include "sdk/nbg_sdk_manager.h"

namespace sdk {

void NBGAndroidCNHide::Awake() {
    NBGSDKManager* manager = NBGSDKManager::Instance();
    const bool googlePlay = manager && manager->GetChannel() == AppChannel::GooglePlay;
    gameObject().SetActive(googlePlay);
}

}  // namespace sdk
