#include "sdk/register_components.h"

#include "engine/scene/component_registry.h"
#include "sdk/loom.h"
#include "sdk/nbg_android_cn_hide.h"
#include "sdk/nbg_sdk_manager.h"

namespace sdk {

void RegisterComponents(engine::ComponentRegistry& registry) {
    registry.Register<Loom>("Loom");
    registry.Register<NBGSDKManager>("NBGSDKManager");
    registry.Register<NBGAndroidCNHide>("NBGAndroidCNHide");
}

}  // namespace sdk
