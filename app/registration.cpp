/*
 * Wires up what a world needs before a scene is loaded: service back ends, content folders and
 * component types. World::Build calls ConnectServices before it starts the JVM thread,
 * SetContentRoots when it has no explicit roots, and RegisterAllComponents once the engine, which
 * owns the registry, exists.
 */
#include "app/registration.h"

#include <cstdlib>
#include <filesystem>

#include "engine/anim/animation.h"
#include "engine/audio/audio_system.h"
#include "engine/input/input_components.h"
#include "engine/nav/register_nav_components.h"
#include "engine/physics/register_physics_components.h"
#include "engine/platform/device.h"
#include "engine/render/render_components.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/ui_registration.h"
#include "game/game_layers.h"
#include "game/gameplay_registration.h"
#include "game/level_registration.h"
#include "game/register_game_components.h"
#include "rewardtasks/register_reward_task_components.h"
#include "sdk/native_sdk_host.h"
#include "sdk/register_components.h"
#include "sdk/sdk_prefs.h"
#include "ui/register_ui_screens.h"
#include "ui/widgets/widget_registration.h"

namespace app {

void RegisterAllComponents(engine::ComponentRegistry& registry) {
    // The layers are defined here, before World::Build reads game::layers::CollisionMatrix() to
    // set up physics.
    game::layers::Define();
    engine::RegisterPhysicsComponents(registry);
    engine::RegisterNavComponents(registry);
    engine::RegisterAnimComponents(registry);
    engine::RegisterAudioComponents(registry);
    engine::RegisterRenderComponents(registry);
    engine::RegisterInputComponents(registry);
    engine::RegisterUiComponents(registry);
    sdk::RegisterComponents(registry);
    game::RegisterGameComponents(registry);
    game::RegisterGameplayComponents(registry);
    ui::RegisterWidgetComponents(registry);
    game::RegisterLevelComponents(registry);
    ui::RegisterUiScreens(registry);
    rewardtasks::RegisterRewardTaskComponents(registry);
}

void ConnectServices(const std::string& saveFolder) {
    sdk::NativeSdkHost::SetSaveFolder(saveFolder);
    // Web pages open in the system browser through the platform, never through a shell.
    sdk::NativeSdkHost::SetUrlOpener([](const std::string& url) { return engine::Device::OpenURL(url); });
    // These callbacks capture nothing and reach PlayerPrefs only when called, so they can be set
    // before World::Build opens the stored settings.
    sdk::SdkPrefs::SetBackend(
        {[](const std::string& key, int fallback) { return engine::PlayerPrefs::GetInt(key, fallback); },
         [](const std::string& key, int value) {
             // The backend's setter returns nothing, so a failed write is not passed back to the
             // SDK.
             static_cast<void>(engine::PlayerPrefs::SetInt(key, value));
         }});
}

void SetContentRoots(const std::string& overlay) {
    std::vector<std::filesystem::path> roots;
    if (!overlay.empty()) roots.emplace_back(overlay);
    // A variable that is set but empty counts as unset. With overlay "a" and the variable set to
    // "b", the search order is a, b, then the build's folder.
    if (const char* env = std::getenv("SHADOWSTEP_CONTENT"); env && *env)
        roots.emplace_back(env);
    else
        roots.emplace_back(SHADOWSTEP_CONTENT_DIR);
    roots.emplace_back(SHADOWSTEP_BUILD_CONTENT_DIR);
    // With keepContentCache on, World::Build compares the root list before and after this call and
    // drops cached content if it differs; a change of order counts too.
    engine::Resources::SetRoots(std::move(roots));
}

}  // namespace app
