/*
 * Carries the game from SDK start-up into play and from one level to the next. Start asks the SDK
 * to initialise, and its answer runs startUp, which prepares the stored data, agents and skins and
 * loads the stored level. LoadLevel replaces the object held in mCurLevel, then sets up the
 * camera, physics tree and screens around the new one. ToNext stores the raised level number and
 * goes through LoadLevel again.
 */
#include "game/game_manager.h"

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/physics/physics_world.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "game/agent_manager.h"
#include "game/cam_anim.h"
#include "game/camera_follow.h"
#include "game/level_camera.h"
#include "game/patroll_enemy.h"
#include "game/player_data.h"
#include "game/resource_paths.h"
#include "game/screen_names.h"
#include "game/skin_manager.h"
#include "game/ui_bridge.h"
#include "rewardtasks/mmo_module.h"
#include "sdk/ads_utils.h"
#include "sdk/loom.h"
#include "sdk/nbg_sdk_manager.h"

namespace game {

using engine::Log;

engine::Ref<GameManager> GameManager::Instance;

void GameManager::Awake() {
    engine::Engine::Current().SetTargetFrameRate(kTargetFrameRate);
    Instance = this;
}

// The comparison keeps a manager that goes away late from clearing the ref of another one that has
// since taken over Instance.
void GameManager::OnDestroy() {
    if (Instance == this) Instance.reset();
}

void GameManager::Start() {
    PlayerData::Instance().SetIPOn(1);
    // The dispatcher must exist on the main thread before the SDK can answer from its own thread.
    sdk::Loom::Initialize();
    // The answer may come after this component is gone, so the callback holds a Ref instead of the
    // bare pointer and does nothing once it is empty.
    engine::Ref<GameManager> self(this);
    sdk::NBGSDKManager::Instance()->InitSDK([self] {
        if (GameManager* gm = self.get()) gm->startUp();
    });
}

// ClampStored comes first because the last line reads the stored level; agents and skins are
// loaded before any level object is made.
void GameManager::startUp() {
    PlayerData::Instance().ClampStored();
    AgentManager::Instance().Load();
    SkinManager::Instance().Load();
    LoadLevel(PlayerData::Instance().CurLevel());
}

void GameManager::OnApplicationQuit() {
    PlayerData::Instance().StoreFirst(false);
}

// Levels beyond the last template start over: with maxLevel 8, level 8 gives 7 % 8 + 1 = 8 and
// level 9 gives 8 % 8 + 1 = 1. maxLevel is corrected before the modulo, which would otherwise
// divide by zero.
int GameManager::TemplateNumber(int level, int maxLevel) {
    if (maxLevel < 1) {
        Log::Error("GameManager: CurMaxLevel ", maxLevel, " is below 1; ", kDefaultMaxLevel, " is used");
        maxLevel = kDefaultMaxLevel;
    }
    if (level < 1) {
        Log::Error("GameManager: level ", level, " is below 1; level 1 is loaded");
        level = 1;
    }
    return (level - 1) % maxLevel + 1;
}

void GameManager::LoadLevel(int level) {
    int n = TemplateNumber(level, CurMaxLevel);
    // TemplateNumber corrects its own copy, so the level passed on and logged below needs the same
    // correction.
    if (level < 1) level = 1;

    if (rewardtasks::MMOModule* mmo = rewardtasks::MMOModule::Instance())
        mmo->StartGame(nullptr, IsMMOUser, PlayerData::Instance().CurGem(), level);

    UiBridge* ui = UiBridge::Get();
    // The old level and its HUD go before the template lookup, so a missing template leaves
    // mCurLevel empty and the screens unopened.
    if (engine::GameObject* old = mCurLevel.get()) {
        engine::Destroy(old);
        mCurLevel.reset();
        if (ui) ui->ClearLevelHud();
    }

    std::string path = paths::kLevelPrefix + std::to_string(n);
    const engine::Template* t = engine::Resources::Load(path);
    if (!t) {
        Log::Error("GameManager.LoadLevel(", level, "): no level template '", path, "'");
        return;
    }
    engine::GameObject* go = engine::Instantiate(*t);
    if (!go) return;
    mCurLevel = go;
    // Smoke runs and soaks read this line to know the level is in play.
    Log::Info("GameManager: level ", level, " loaded (", path, ")");
    // A level without a LevelCamera is allowed: the follow camera then gets null and the camera
    // animation a zero offset.
    const LevelCamera* framing = go->GetComponentInChildren<LevelCamera>(true);
    if (CameraFollow* cam = CameraFollow::Instance.get())
        cam->ToMainPose(framing ? &framing->transform() : nullptr);
    if (CamAnim* anim = CamAnim::Instance.get())
        anim->ResetForLevel(framing ? framing->PlayOffset : engine::vec3(0));
    // The level's colliders are all in place: rays then run on a balanced tree from the first frame.
    if (engine::PhysicsWorld* physics = engine::PhysicsWorld::Current()) physics->OptimizeBroadphase();

    if (!ui) {
        Log::Error("GameManager.LoadLevel: no screens are installed; GameUI and MainUI stay closed");
        return;
    }
    ui->Open(screens::kGameUI);
    ui->Open(screens::kMainUI);
    ui->SetEnemyNum(static_cast<int>(go->GetComponentsInChildren<PatrollEnemy>(false).size()));
}

void GameManager::ToNext() {
    PlayerData& pd = PlayerData::Instance();
    // The sum saturates, so at the largest int the level stays there instead of overflowing to a
    // negative number.
    pd.SetCurLevel(engine::SaturatingAdd(pd.CurLevel(), 1));
    LoadLevel(pd.CurLevel());
}

void GameManager::InitMMO() {
    if (PlayerData::Instance().Debugger()) IsMMOUser = false;
}

void GameManager::UpdateDiamond(int pDiamond) {
    PlayerData::Instance().SetCurGem(pDiamond);
}

void GameManager::WatchAd() {
    sdk::AdsUtils::PlayReward(sdk::NBGRVPositionName::Robux, nullptr);
}

void GameManager::LogRobuxEvent(const std::string& pEvent, const std::string& pKey,
                                const std::string& pValue) {
    sdk::NBGSDKManager::Instance()->LogEvent(pEvent, pKey, pValue);
}

}  // namespace game
