/*
 * Gives typed access to the player's saved values, reading and writing PlayerPrefs on each call
 * instead of keeping copies. A getter's default stands in for a key that was not saved yet.
 * ClampStored repairs impossible stored values and belongs before the first use of them, since the
 * getters do no checks. SetFirst and SetDebugger go further than saving: they also reload a scene
 * or level.
 */
#include "game/player_data.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/player_prefs.h"
#include "game/game_manager.h"
#include "game/prefs_keys.h"

namespace game {

using engine::PlayerPrefs;

PlayerData& PlayerData::Instance() {
    static PlayerData instance;
    return instance;
}

void PlayerData::ResetInstance() {
    // Assigns a fresh object into the same static, so references from Instance stay valid. The
    // values in PlayerPrefs are not erased by this.
    Instance() = PlayerData();
}

int PlayerData::CurLevel() const {
    return PlayerPrefs::GetInt(prefs::kCurLevel, 1);
}
void PlayerData::SetCurLevel(int v) {
    // A change that cannot be saved holds for this run; the store keeps the loss for the player's tip.
    static_cast<void>(PlayerPrefs::SetInt(prefs::kCurLevel, v));
}
int PlayerData::CurGold() const {
    return PlayerPrefs::GetInt(prefs::kCurGold, 0);
}
void PlayerData::SetCurGold(int v) {
    static_cast<void>(PlayerPrefs::SetInt(prefs::kCurGold, v));
}
int PlayerData::CurGem() const {
    return PlayerPrefs::GetInt(prefs::kCurGem, 0);
}
void PlayerData::SetCurGem(int v) {
    static_cast<void>(PlayerPrefs::SetInt(prefs::kCurGem, v));
}
float PlayerData::CurSkinProgress() const {
    return PlayerPrefs::GetFloat(prefs::kCurSkinProgress, 0.0f);
}
void PlayerData::SetCurSkinProgress(float v) {
    static_cast<void>(PlayerPrefs::SetFloat(prefs::kCurSkinProgress, v));
}
std::string PlayerData::GetSkin() const {
    return PlayerPrefs::GetString(prefs::kGetSkin, prefs::kNoPendingSkin);
}
void PlayerData::SetGetSkin(const std::string& v) {
    static_cast<void>(PlayerPrefs::SetString(prefs::kGetSkin, v));
}
int PlayerData::IPOn() const {
    return PlayerPrefs::GetInt(prefs::kIPOn, 1);
}
void PlayerData::SetIPOn(int v) {
    static_cast<void>(PlayerPrefs::SetInt(prefs::kIPOn, v));
}
int PlayerData::playCounts() const {
    return PlayerPrefs::GetInt(prefs::kPlayCounts, 0);
}
void PlayerData::SetplayCounts(int v) {
    static_cast<void>(PlayerPrefs::SetInt(prefs::kPlayCounts, v));
}
bool PlayerData::ActiveVibar() const {
    // Only a stored 1 means on, and a missing key counts as 1. First and Debugger instead take any
    // value but 0 as true.
    return PlayerPrefs::GetInt(prefs::kActiveVibar, 1) == 1;
}
bool PlayerData::First() const {
    return PlayerPrefs::GetInt(prefs::kFirst, 0) != 0;
}
void PlayerData::StoreFirst(bool v) {
    static_cast<void>(PlayerPrefs::SetInt(prefs::kFirst, v ? 1 : 0));
}

void PlayerData::SetFirst(bool v) {
    // Saved before the scene loads, so code in the new scene reads the new value. StoreFirst alone
    // saves without a reload.
    StoreFirst(v);
    engine::Engine::Current().LoadScene(0);
}

namespace {

void ClampInt(const char* key, int low) {
    // A missing key is left missing, so the getter's default goes on applying. A stored level of 0
    // is rewritten as 1 and gold of -5 as 0; values at or above the bound are not touched.
    if (!PlayerPrefs::HasKey(key)) return;
    const int stored = PlayerPrefs::GetInt(key, low);
    if (stored >= low) return;
    engine::Log::Warning("PlayerData: stored ", key, " ", stored, " is below ", low, "; ", low, " is used");
    (void)PlayerPrefs::SetInt(key, low);  // a failed save is reported by the store
}

}  // namespace

void PlayerData::ClampStored() {
    ClampInt(prefs::kCurLevel, 1);
    ClampInt(prefs::kCurGold, 0);
    ClampInt(prefs::kCurGem, 0);
    ClampInt(prefs::kPlayCounts, 0);
    if (PlayerPrefs::HasKey(prefs::kCurSkinProgress)) {
        // Past 1 is left alone: the win screen starts the next skin from there.
        const float stored = PlayerPrefs::GetFloat(prefs::kCurSkinProgress, 0.0f);
        // The isfinite test is needed because a NaN compares false with 0 and would pass the
        // second check. So NaN and -0.1 become 0, while 1.2 stays.
        if (!std::isfinite(stored) || stored < 0.0f) {
            engine::Log::Warning("PlayerData: stored ", prefs::kCurSkinProgress, " ", stored,
                                 " is not a progress; 0 is used");
            (void)PlayerPrefs::SetFloat(prefs::kCurSkinProgress, 0.0f);
        }
    }
}

bool PlayerData::Debugger() const {
    return PlayerPrefs::GetInt(prefs::kDebugger, 0) != 0;
}

void PlayerData::SetDebugger(bool v) {
    // Saved before the manager is looked up, so the setting holds even in a scene without one.
    static_cast<void>(PlayerPrefs::SetInt(prefs::kDebugger, v ? 1 : 0));
    GameManager* gm = GameManager::Instance.get();
    if (!gm) {
        engine::Log::Error("PlayerData.Debugger: no GameManager in the scene; the level is not reloaded");
        return;
    }
    gm->InitMMO();
    gm->LoadLevel(CurLevel());
}

}  // namespace game
