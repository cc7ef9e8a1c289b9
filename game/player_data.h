#pragma once
#include <string>

namespace game {

// The player's saved progress and switches. Every property reads or writes the stored settings at
// the moment of use: no cache, no save step. One instance per process, made on first use.
class PlayerData {
  public:
    static PlayerData& Instance();
    // Back to the state at process start (the world's teardown).
    static void ResetInstance();

    int CurLevel() const;
    void SetCurLevel(int v);
    int CurGold() const;
    void SetCurGold(int v);
    int CurGem() const;
    void SetCurGem(int v);
    float CurSkinProgress() const;
    void SetCurSkinProgress(float v);
    // Name of the skin waiting to be claimed, or prefs::kNoPendingSkin.
    std::string GetSkin() const;
    void SetGetSkin(const std::string& v);
    int IPOn() const;
    void SetIPOn(int v);
    int playCounts() const;
    void SetplayCounts(int v);
    // On only at a stored 1; the settings screen writes the key itself.
    bool ActiveVibar() const;
    // True for any stored value but 0.
    bool First() const;
    // Stores the flag, then reloads scene 0.
    void SetFirst(bool v);
    // Stores the flag only; the quit hook uses it, since no scene may load during shutdown.
    void StoreFirst(bool v);
    bool Debugger() const;
    // Stores the flag, then GameManager.InitMMO and GameManager.LoadLevel(CurLevel).
    void SetDebugger(bool v);

    // Brings stored values back into their ranges (level from 1; coins, gems, play count and skin
    // progress from 0; a progress that is not a number to 0), logging each one changed. Run once at start-up,
    // before play reads them: a damaged or edited save must not start play with negative coins.
    void ClampStored();

    // The revive of the current attempt has been used; in memory only.
    bool HasRevived = false;

  private:
    PlayerData() = default;
};

}  // namespace game
