/*
 * Clears, in one call, the state that outlives a world because it is static: first the service
 * singletons and installed overrides, then the component refs, then the registries, pools and
 * counters. A new mutable static in the game folder needs its own line here, or its value carries
 * over into the next world.
 */
#include "game/game_statics.h"

#include "game/agent_manager.h"
#include "game/base_enemy.h"
#include "game/cam_anim.h"
#include "game/camera_follow.h"
#include "game/color_change_obj.h"
#include "game/color_change_obj_crawl.h"
#include "game/coroutine_tool.h"
#include "game/device_language.h"
#include "game/eye_area.h"
#include "game/game_manager.h"
#include "game/gameplay_services.h"
#include "game/language_config.h"
#include "game/level_controller.h"
#include "game/line_tool.h"
#include "game/music_manager.h"
#include "game/player_controller.h"
#include "game/player_data.h"
#include "game/scene_money_drop_item.h"
#include "game/scene_prop_item.h"
#include "game/skin_manager.h"
#include "game/test_obj.h"
#include "game/ui_bridge.h"

namespace game {

void ResetStatics() {
    CoroutineTool::ResetInstance();  // also empties the delay pool
    MusicManager::ResetInstance();
    AgentManager::ResetInstance();
    SkinManager::ResetInstance();
    PlayerData::ResetInstance();
    LineTool::ResetInstance();
    LanguageConfig::Forget();
    DeviceLanguage::Override(std::nullopt);
    UiBridge::Install(nullptr);
    services::ResetHapticPulseCount();

    // These refs are emptied whether or not the components have been destroyed. A GameManager
    // destroyed later no longer matches Instance, so its OnDestroy leaves the ref alone.
    GameManager::Instance = {};
    LevelController::Instance = {};
    PlayerController::Instance = {};
    CameraFollow::Instance = {};
    CamAnim::Instance = {};
    TestObj::Instance = {};

    // Entries left here would refer to objects of the old world when the next one starts.
    BaseEnemy::AllEnemys.clear();
    ColorChangeObj::Atoutched.clear();
    ColorChangeObjCrawl::Atoutched.clear();
    ScenePropItem::AllWeaponPoints.clear();
    SceneMoneyDropItem::Pool.clear();
    SceneMoneyDropItem::CurGot = 0;
    EyeArea::RaysCast = 0;
}

}  // namespace game
