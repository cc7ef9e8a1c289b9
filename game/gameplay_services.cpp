/*
 * Puts free functions between the actors and the singletons they depend on, so that a call still
 * works when no level or screen bridge exists. Level queries look up LevelController::Instance on
 * each call, screen calls go through WithUi, and haptics go through one gate on the player's
 * setting. The state kept here is the pulse count and a scratch ammunition counter.
 */
#include "game/gameplay_services.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/base_enemy.h"
#include "game/level_controller.h"
#include "game/music_manager.h"
#include "game/player_data.h"
#include "game/ui_bridge.h"

namespace game::services {

namespace {

// Counts on across levels until ResetStatics sets it back through ResetHapticPulseCount.
int gHapticPulses = 0;

// Looked up afresh each time, since a pointer kept from an earlier call could outlive its level.
LevelController* Level() {
    return LevelController::Instance.get();
}

// The callable runs before this returns or not at all, which is why the callers' lambdas may
// capture their arguments by reference.
template <class Fn>
void WithUi(Fn&& fn) {
    if (UiBridge* ui = UiBridge::Get()) fn(*ui);
}

void Haptic(const char* kind) {
    // With the setting off, the pulse is neither counted nor logged, so the count tells how many
    // passed this gate.
    if (!PlayerData::Instance().ActiveVibar()) return;
    ++gHapticPulses;
    engine::Log::Debug("haptic pulse: ", kind);
}

}  // namespace

bool IsGameStart() {
    LevelController* l = Level();
    return l && l->IsGameStart;
}

bool IsKillLevel() {
    LevelController* l = Level();
    return l && l->type == LevelController::LevelType::Kill;
}

void ShakeLevel() {
    if (LevelController* l = Level()) l->Shake();
}

// Returns a reference so that callers change the level's counter in place; it must not be kept
// beyond the level. The scratch counter is static because a reference to a local would dangle, and
// it is zeroed at each use: after a caller adds 3 to it, the next call still reads 0.
int& AmmoCounter(WeaponType weapon) {
    static int scratch = 0;
    LevelController* l = Level();
    if (!l) {
        engine::Log::Error("no LevelController: ammunition of weapon ", static_cast<int>(weapon),
                           " not counted");
        scratch = 0;
        return scratch;
    }
    switch (weapon) {
        case WeaponType::Gun:
            return l->GunNum;
        case WeaponType::Rifle:
            return l->RifleNum;
        // Covers the knife and any value without a case of its own, so a new weapon type shares
        // KnifeNum until it gets one.
        default:
            return l->KnifeNum;
    }
}

// The result is borrowed from the scene and null without a level, so callers check it before use.
engine::GameObject* LevelRoot() {
    LevelController* l = Level();
    return l ? &l->gameObject() : nullptr;
}

// Passes on the stored IPOn number, which GameManager::Start sets to 1.
int ContentVariant() {
    return PlayerData::Instance().IPOn();
}

void PlaySound(const std::string& name) {
    MusicManager::Instance().PlaySound(name);
}
void PlaySoundLoop(const std::string& name) {
    MusicManager::Instance().PlaySoundLoop(name);
}
void StopLoopSounds() {
    MusicManager::Instance().StopLoopSounds();
}

void LightHaptic() {
    Haptic("light");
}
void SuccessHaptic() {
    Haptic("success");
}
void FailureHaptic() {
    Haptic("failure");
}
int HapticPulseCount() {
    return gHapticPulses;
}

void ResetHapticPulseCount() {
    gHapticPulses = 0;
}

void OpenScreen(const std::string& name) {
    WithUi([&](UiBridge& ui) { ui.Open(name); });
}
void CloseScreen(const std::string& name) {
    WithUi([&](UiBridge& ui) { ui.Close(name); });
}
void SetGameScreenActive(bool active) {
    WithUi([&](UiBridge& ui) { ui.SetGameUIActive(active); });
}
void GameUIOnGetWeapon(WeaponType weapon) {
    WithUi([&](UiBridge& ui) { ui.OnGetWeapon(weapon); });
}
void GameUIOnWeaponUsed(WeaponType weapon) {
    WithUi([&](UiBridge& ui) { ui.OnWeaponUsed(weapon); });
}
void GameUIRemoveArrow(engine::GameObject& node) {
    WithUi([&](UiBridge& ui) { ui.RemoveArrow(node); });
}
void GameUIHostageDead() {
    WithUi([&](UiBridge& ui) { ui.HostageDead(); });
}
void GameUIKillEnemy() {
    WithUi([&](UiBridge& ui) { ui.KillEnemy(); });
}
void AddPlayerHud(engine::GameObject& player) {
    WithUi([&](UiBridge& ui) { ui.AddPlayerHud(player); });
}
void RemovePlayerHud() {
    WithUi([&](UiBridge& ui) { ui.RemovePlayerHud(); });
}
void UpdatePlayerHud(float fraction) {
    WithUi([&](UiBridge& ui) { ui.UpdatePlayerHud(fraction); });
}
// The bridge is given the guard's GameObject, not the BaseEnemy, so later updates and the removal
// must come from the same guard to reach its entry.
void AddEnemyHud(BaseEnemy& guard) {
    WithUi([&](UiBridge& ui) { ui.AddEnemyHud(guard.gameObject()); });
}
void UpdateEnemyHud(BaseEnemy& guard, float fraction) {
    WithUi([&](UiBridge& ui) { ui.UpdateEnemyHud(guard.gameObject(), fraction); });
}
void RemoveEnemyHud(BaseEnemy& guard) {
    WithUi([&](UiBridge& ui) { ui.RemoveEnemyHud(guard.gameObject()); });
}
void AddEnemyQuestionMarkEmoji(BaseEnemy& guard) {
    WithUi([&](UiBridge& ui) { ui.AddEnemyQuestionMarkEmoji(guard.gameObject()); });
}
void RemoveQuestionMarkEmoji(BaseEnemy& guard) {
    WithUi([&](UiBridge& ui) { ui.RemoveQuestionMarkEmoji(guard.gameObject()); });
}
void AddEnemyExclamationMarkEmoji(BaseEnemy& guard) {
    WithUi([&](UiBridge& ui) { ui.AddEnemyExclamationMarkEmoji(guard.gameObject()); });
}
void RemoveExclamationMarkEmoji(BaseEnemy& guard) {
    WithUi([&](UiBridge& ui) { ui.RemoveExclamationMarkEmoji(guard.gameObject()); });
}
void PlayScaleAnim(engine::GameObject& owner) {
    WithUi([&](UiBridge& ui) { ui.PlayScaleAnim(owner); });
}

}  // namespace game::services
