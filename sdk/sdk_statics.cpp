/*
 * Returns the bridge to its starting state by having each owner of static data reset its own part.
 */
#include "sdk/sdk_statics.h"

#include "sdk/init_watch.h"
#include "sdk/loom.h"
#include "sdk/native_sdk_host.h"
#include "sdk/nbg_sdk_callback.h"
#include "sdk/nbg_sdk_manager.h"
#include "sdk/sdk_prefs.h"
#include "sdk/static_other_config.h"
#include "sdk/static_strings_key.h"

namespace sdk {

void ResetStatics() {
    Loom::Forget();
    InitWatch::Reset();
    NBGSDKManager::ForgetInstance();
    NBGSDKCallback::ClearAll();
    StaticStringsKey::Reset();
    StaticOtherConfig::Reset();
    // Settings held only in memory are lost here; reads give their fallback until something is
    // stored or connected again.
    SdkPrefs::Reset();
    NativeSdkHost::SetSaveFolder("");
    NativeSdkHost::SetScreenHeight(1920.0f);
    NativeSdkHost::SetUrlOpener(nullptr);
}

}  // namespace sdk
