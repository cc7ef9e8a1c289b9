#pragma once
#include <map>
#include <vector>

#include "engine/storage/json.h"

namespace game {

// The player character's level (stored), the character configuration asset (highest level, weapon
// unlock levels, per-level upgrade cost) and the three stored weapon-guide flags.
class AgentManager {
  public:
    static AgentManager& Instance();
    // Back to the state at process start (the world's teardown).
    static void ResetInstance();

    void Load();

    int CurAgentLevel() const;
    void SetCurAgentLevel(int level);
    bool IsKnifeUnlocked() const { return IsUnlocked(0); }
    bool IsGunUnlocked() const { return IsUnlocked(1); }
    bool IsRifleUnlocked() const { return IsUnlocked(2); }
    // The configuration object of `level`, or null.
    const engine::Json* GetConfig(int level) const;
    bool IsKnifeGuideShown() const;
    bool IsGunGuideShown() const;
    bool IsRifleGuideShown() const;
    void KnifeGuideFinish();
    void GunGuideFinish();
    void RifleGuideFinish();

    int MaxAgentLevel = 0;
    const std::vector<int>& unlockLevels() const { return UnlockLevels; }

  private:
    AgentManager() = default;
    // A weapon kind without a configured unlock level is never unlocked.
    bool IsUnlocked(size_t kind) const;

    std::vector<int> UnlockLevels;
    std::map<int, engine::Json> LevelConfigs;
};

}  // namespace game
