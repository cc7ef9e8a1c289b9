/*
 * Reads the character configuration into memory and answers questions about it together with the
 * player's stored level. Load has to run first: until then no weapon counts as unlocked and
 * GetConfig returns null. The current level and the guide flags go through PlayerPrefs, so neither
 * Load nor ResetInstance touches them.
 */
#include "game/agent_manager.h"

#include "engine/core/log.h"
#include "engine/scene/resources.h"
#include "engine/storage/decimal.h"
#include "engine/storage/player_prefs.h"
#include "game/prefs_keys.h"
#include "game/resource_paths.h"

namespace game {

using engine::Log;
using engine::PlayerPrefs;

namespace {

// A whole number given as a JSON number or as its text.
bool ReadWhole(const engine::Json& v, int& out) {
    return engine::TryParseInt(engine::JsonText(v), out);
}

}  // namespace

AgentManager& AgentManager::Instance() {
    static AgentManager instance;
    return instance;
}

void AgentManager::ResetInstance() {
    // Assigns a fresh object to the same static, so references obtained from Instance() remain
    // valid while its contents are emptied.
    Instance() = AgentManager();
}

void AgentManager::Load() {
    // Cleared before reading, so a load that fails leaves no levels from an earlier one.
    UnlockLevels.clear();
    LevelConfigs.clear();
    const char* path = paths::kAgentConfig;
    std::optional<std::string> text = engine::Resources::LoadText(path);
    if (!text) {
        Log::Error("AgentManager: missing character configuration '", path, "'");
        return;
    }
    auto parsed = engine::ParseJson(*text, path);
    if (!parsed || !parsed->is_object()) {
        Log::Error("AgentManager: ", parsed ? std::string(path) + ": expected an object" : parsed.message());
        return;
    }
    const engine::Json& j = *parsed;
    if (!j.contains("MaxLevel") || !ReadWhole(j["MaxLevel"], MaxAgentLevel))
        Log::Error("AgentManager: ", path, ": MaxLevel is missing or not a whole number");
    if (j.contains("UnlockLevels") && j["UnlockLevels"].is_array()) {
        for (size_t i = 0; i < j["UnlockLevels"].size(); ++i) {
            int v = 0;
            // An entry's position is its weapon kind, so a bad one ends the list instead of being
            // skipped. With [2, "x", 8], skipping would make 8 the gun's level; stopping leaves
            // gun and rifle locked.
            if (ReadWhole(j["UnlockLevels"][i], v))
                UnlockLevels.push_back(v);
            else {
                Log::Error("AgentManager: ", path, ": UnlockLevels[", i,
                           "] is not a whole number; later ones are ignored");
                break;
            }
        }
    }
    // Only logged: loading goes on, and the weapons without an entry stay locked.
    if (UnlockLevels.size() < 3)
        Log::Error("AgentManager: ", path, ": UnlockLevels needs knife, gun and rifle; ", UnlockLevels.size(),
                   " found");
    if (j.contains("Levels") && j["Levels"].is_array()) {
        for (size_t i = 0; i < j["Levels"].size(); ++i) {
            const engine::Json& lv = j["Levels"][i];
            int level = 0;
            if (!lv.is_object() || !lv.contains("level") || !ReadWhole(lv["level"], level)) {
                Log::Error("AgentManager: ", path, ": Levels[", i, "] has no whole-number level; skipped");
                // Skipping is possible here because each entry names its own level, so the others
                // keep their meaning.
                continue;
            }
            if (!LevelConfigs.emplace(level, lv).second)
                Log::Error("AgentManager: ", path, ": level ", level, " listed twice; the first is kept");
        }
    } else {
        Log::Error("AgentManager: ", path, ": Levels is missing");
    }
}

int AgentManager::CurAgentLevel() const {
    return PlayerPrefs::GetInt(prefs::kCurAgentLevel, 1);
}
void AgentManager::SetCurAgentLevel(int level) {
    // A change that cannot be saved holds for this run; the store keeps the loss for the player's tip.
    static_cast<void>(PlayerPrefs::SetInt(prefs::kCurAgentLevel, level));
}

bool AgentManager::IsUnlocked(size_t kind) const {
    // The bounds test must come first. With unlock levels {1, 3, 5} and a player at level 3, kinds
    // 0 and 1 are unlocked and kind 2 is not.
    return kind < UnlockLevels.size() && CurAgentLevel() >= UnlockLevels[kind];
}

const engine::Json* AgentManager::GetConfig(int level) const {
    auto it = LevelConfigs.find(level);
    // The pointer leads into the map, so it must not be kept across Load or ResetInstance.
    return it == LevelConfigs.end() ? nullptr : &it->second;
}

bool AgentManager::IsKnifeGuideShown() const {
    // Exactly 1 counts as shown, the value KnifeGuideFinish writes; the other two guides work the
    // same way.
    return PlayerPrefs::GetInt(prefs::kKnifeGuide, 0) == 1;
}
bool AgentManager::IsGunGuideShown() const {
    return PlayerPrefs::GetInt(prefs::kGunGuide, 0) == 1;
}
bool AgentManager::IsRifleGuideShown() const {
    return PlayerPrefs::GetInt(prefs::kRifleGuide, 0) == 1;
}
void AgentManager::KnifeGuideFinish() {
    static_cast<void>(PlayerPrefs::SetInt(prefs::kKnifeGuide, 1));
}
void AgentManager::GunGuideFinish() {
    static_cast<void>(PlayerPrefs::SetInt(prefs::kGunGuide, 1));
}
void AgentManager::RifleGuideFinish() {
    static_cast<void>(PlayerPrefs::SetInt(prefs::kRifleGuide, 1));
}

}  // namespace game
