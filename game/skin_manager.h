#pragma once
#include <map>
#include <optional>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/storage/json.h"

namespace game {

// The catalogue of player skins: which exist (fixed at the first run from the skin list asset), which
// are unlocked (one stored text), which is worn, and a shuffle bag over the locked ones.
class SkinManager {
  public:
    static SkinManager& Instance();
    // Back to the state at process start (the world's teardown).
    static void ResetInstance();

    void Load();

    std::string CurSkin() const;
    void SetCurSkin(const std::string& skin);
    // Wears `skin` when it is in the catalogue and unlocked.
    void SetSkin(const std::string& skin);
    void UnlockSkin(const std::string& skin);
    // A still-locked skin, drawn without repeats until the bag empties; "" when all are unlocked.
    std::string GetRandomUnlockedSkin();
    bool IsSkinUnlocked(const std::string& skinName) const;
    bool IsAllSkinUnlocked() const;
    // The skin's object from the list asset, or null for a name the asset lacks.
    const engine::Json* GetSkinConfig(const std::string& skinName) const;
    // The skin's body colour from its list entry ("colors": {"body": "#RRGGBB"}), opaque; none for a
    // name the asset lacks or an entry without a colour of that form.
    std::optional<engine::Color> GetSkinBodyColor(const std::string& skinName) const;
    const std::vector<std::string>& GetSkinList() const { return SkinList; }

    // Every catalogue skin in catalogue order.
    std::vector<std::string> SkinList;

    // Read-only views for the screens and tests.
    const std::vector<std::pair<std::string, bool>>& unlockMap() const { return UnlockMap; }
    const std::vector<std::string>& lockedSkins() const { return LockedSkins; }
    const std::vector<std::string>& randomBag() const { return RandomBag; }

  private:
    SkinManager() = default;
    bool AddToCatalogue(const std::string& name, bool unlocked);
    std::pair<std::string, bool>* FindEntry(const std::string& name);
    const std::pair<std::string, bool>* FindEntry(const std::string& name) const;
    void LoadAsset();
    bool LoadStored(const std::string& text);
    void saveSkinData();

    // Insertion-ordered: the catalogue order is the order entries were added.
    std::vector<std::pair<std::string, bool>> UnlockMap;
    std::unordered_map<std::string, size_t> unlockIndex_;
    std::vector<std::string> LockedSkins;
    std::vector<std::string> RandomBag;
    std::map<std::string, engine::Json> SkinConfigs;
    std::vector<std::string> assetOrder_;
};

}  // namespace game
