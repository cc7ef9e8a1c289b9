/*
 * Sets up a level and its player, then runs the level's shake. Awake publishes Instance, clears
 * the touched lists and spawns the player, so the model exists before Start lets the weapon points
 * choose. spawnPlayer swaps the model under SkinPoint and points both cameras and
 * PlayerController::Instance at the new one; ResetConfig reuses it for a respawn. Shake only arms
 * a counter, which shakeStep works through on later updates.
 */
#include "game/level_controller.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/shown_value.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "game/camera_follow.h"
#include "game/color_change_obj.h"
#include "game/color_change_obj_crawl.h"
#include "game/player_controller.h"
#include "game/player_data.h"
#include "game/resource_paths.h"
#include "game/scene_prop_item.h"
#include "game/screen_names.h"
#include "game/skin_manager.h"
#include "game/ui_bridge.h"
#include "game/virtual_camera.h"

namespace game {

using engine::GameObject;
using engine::Log;

engine::Ref<LevelController> LevelController::Instance;

void LevelController::Awake() {
    Instance = this;
    // This is the rest position that offsets are added to and the shake returns to.
    mShakeOrigin = transform().position();
    // These lists are static and outlast a level, so entries from the previous one must go before
    // the new player appears.
    ColorChangeObj::Atoutched.clear();
    ColorChangeObjCrawl::Atoutched.clear();
    spawnPlayer();
}

void LevelController::Start() {
    ScenePropItem::RandomWeapon();
}

void LevelController::OnDestroy() {
    // If another level has already taken over Instance, the old one's end must not clear it.
    if (Instance == this) Instance.reset();
}

void LevelController::spawnPlayer() {
    if (engine::Transform* marker = transform().Find(paths::kPlayerMarker))
        marker->gameObject().SetActive(false);
    engine::Transform* point = SkinPoint.get();
    if (!point) {
        Log::Error("LevelController on ", name(), ": SkinPoint is not set; no player is spawned");
        return;
    }
    if (point->childCount() > 0) {
        GameObject& first = point->GetChild(0)->gameObject();
        // Detaching takes the old model out of SkinPoint's children at once, whenever Destroy
        // takes effect.
        first.transform().SetParent(nullptr);
        engine::Destroy(&first);
    }
    std::string path = std::string(paths::kPlayerPrefix) +
                       (PlayerData::Instance().IPOn() == 1 ? paths::kSkinFolderIP : paths::kSkinFolderOther) +
                       paths::kPlayerInfix + SkinManager::Instance().CurSkin();
    const engine::Template* t = engine::Resources::Load(path);
    if (!t) {
        Log::Error("LevelController on ", name(), ": no player template '", engine::ShownValue::Of(path),
                   "'");
        return;
    }
    GameObject* model = engine::Instantiate(*t);
    if (!model) return;
    model->transform().SetParent(point, false);
    model->transform().SetLocalPosition(engine::vec3(0));
    player_ = model;

    // The cameras would otherwise go on following the model just replaced. A missing camera is
    // logged but does not stop the spawn.
    if (VirtualCamera* vcam = FollowRigCamera())
        vcam->Follow = &model->transform();
    else
        Log::Error("LevelController: no follow-camera rig '", paths::kFollowRig, "/", paths::kFollowRigCamera,
                   "' with a virtual camera");
    if (CameraFollow* follow = CameraFollow::Instance.get())
        follow->Target = &model->transform();
    else
        Log::Error("LevelController: the main camera has no CameraFollow");
    PlayerController::Instance = model->GetComponent<PlayerController>();
}

VirtualCamera* LevelController::FollowRigCamera() {
    GameObject* rig = engine::FindGameObject(paths::kFollowRig);
    engine::Transform* cam = rig ? rig->transform().Find(paths::kFollowRigCamera) : nullptr;
    return cam ? cam->gameObject().GetComponent<VirtualCamera>() : nullptr;
}

void LevelController::StartGame() {
    // Set before the UI is told, so a handler that reads the flag sees the game as started.
    IsGameStart = true;
    if (UiBridge* ui = UiBridge::Get()) ui->OnGameStart();
}

void LevelController::ResetConfig() {
    UiBridge* ui = UiBridge::Get();
    // No respawn happens while the finish screen is open; without a UI bridge it goes ahead.
    if (ui && ui->IsUIOpened(screens::kFinishUI)) return;
    spawnPlayer();
}

void LevelController::OnAgentUpgrade() {
    for (ScenePropItem* point : gameObject().GetComponentsInChildren<ScenePropItem>(true)) point->Reload();
}

void LevelController::Shake() {
    if (mShaking) return;
    mShaking = true;
    // Starting with a full interval makes the first move happen on the next step instead of 0.03 s
    // later. A call during a running shake is ignored.
    mShakeTimer = kShakeInterval;
    mShakeStep = 0;
}

void LevelController::shakeStep() {
    if (!mShaking) return;
    if (mShakeTimer >= kShakeInterval) {
        // Subtracting keeps the remainder: with a fixed step of 0.02 the timer reaches 0.04,
        // moves, and carries 0.01 over.
        mShakeTimer -= kShakeInterval;
        ++mShakeStep;
        // Steps 1 to 9 displace the level; the tenth ends the shake and puts it back exactly.
        if (mShakeStep > kShakeMoves) {
            mShaking = false;
            transform().SetPosition(mShakeOrigin);
        } else {
            engine::Random& r = engine::Random::Global();
            float a = r.Range(-kShakeAmplitude, kShakeAmplitude);
            float b = r.Range(-kShakeAmplitude, kShakeAmplitude);
            // Offsets are taken from the stored origin, not the current position, so they do not
            // add up: each axis stays within 0.3.
            transform().SetPosition(mShakeOrigin + a * engine::math::Right() + b * engine::math::Forward());
        }
    }
    mShakeTimer += engine::Time::fixedDeltaTime();
}

}  // namespace game
