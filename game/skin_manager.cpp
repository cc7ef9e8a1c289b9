/*
 * Rebuilds the skin catalogue on Load: each skin's JSON comes from the list asset every time,
 * while the unlock flags come from the stored text if it has a usable entry, and otherwise from a
 * fresh catalogue in asset order. AddToCatalogue keeps the entries, their name index, the locked
 * list and the draw bag in step. UnlockSkin changes that state and writes the whole catalogue back
 * through saveSkinData. The worn skin has no field here; it is read from and written to the
 * preferences directly. Until Load has run, lookups find nothing.
 */
#include "game/skin_manager.h"

#include <algorithm>
#include <charconv>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/shown_value.h"
#include "engine/scene/resources.h"
#include "engine/storage/player_prefs.h"
#include "game/prefs_keys.h"
#include "game/resource_paths.h"

namespace game {

using engine::Log;
using engine::PlayerPrefs;

namespace {

void EraseName(std::vector<std::string>& list, const std::string& name) {
    std::erase(list, name);
}

// Parses "True"/"False" in any letter case.
std::optional<bool> ParseFlag(std::string text) {
    // The unsigned char parameter matters: tolower is undefined for negative values, which bytes
    // above 127 can be as plain char.
    std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return std::tolower(c); });
    if (text == "true") return true;
    if (text == "false") return false;
    return std::nullopt;
}

// An entry's "colors"."body": absent (nothing to read), or "#RRGGBB" read as an opaque colour, or
// malformed (nullopt inside).
struct BodyColorField {
    bool present = false;
    std::optional<engine::Color> color;
};

BodyColorField ReadBodyColor(const engine::Json& skin) {
    BodyColorField out;
    if (!skin.is_object()) return out;
    auto colors = skin.find("colors");
    if (colors == skin.end()) return out;
    // From here on a missing colour counts as malformed, so "colors" holding a number is reported
    // by LoadAsset. Only an object without "body" is set back to absent.
    out.present = true;
    if (!colors->is_object()) return out;
    auto body = colors->find("body");
    if (body == colors->end()) {
        out.present = false;
        return out;
    }
    if (!body->is_string()) return out;
    const std::string& hex = body->get_ref<const std::string&>();
    if (hex.size() != 7 || hex[0] != '#') return out;
    engine::Color c(1.0f);
    for (int i = 0; i < 3; ++i) {
        const char* first = hex.data() + 1 + 2 * i;
        unsigned value = 0;
        auto [end, ec] = std::from_chars(first, first + 2, value, 16);
        // Both digits must be consumed: for "1G" from_chars succeeds with 1 but stops early.
        // "#FF8000" gives 1, 128/255 (about 0.502) and 0.
        if (ec != std::errc() || end != first + 2) return out;
        c[i] = static_cast<float>(value) / 255.0f;
    }
    out.color = c;
    return out;
}

}  // namespace

SkinManager& SkinManager::Instance() {
    static SkinManager instance;
    return instance;
}

void SkinManager::ResetInstance() {
    // Assigns over the one instance in place, so references from Instance stay valid, while
    // pointers from GetSkinConfig do not.
    Instance() = SkinManager();
}

// The pointer goes into UnlockMap and must not be kept across an added entry or a Load. Indexed
// positions stay right because entries are never removed singly, only cleared together with the
// index.
std::pair<std::string, bool>* SkinManager::FindEntry(const std::string& name) {
    auto it = unlockIndex_.find(name);
    return it == unlockIndex_.end() ? nullptr : &UnlockMap[it->second];
}

const std::pair<std::string, bool>* SkinManager::FindEntry(const std::string& name) const {
    auto it = unlockIndex_.find(name);
    return it == unlockIndex_.end() ? nullptr : &UnlockMap[it->second];
}

bool SkinManager::AddToCatalogue(const std::string& name, bool unlocked) {
    if (FindEntry(name)) {
        Log::Warning("SkinManager: skin '", engine::ShownValue::Of(name),
                     "' listed twice; the first entry is kept");
        return false;
    }
    // Read before the append, the size is the position the new entry is about to get.
    unlockIndex_[name] = UnlockMap.size();
    UnlockMap.emplace_back(name, unlocked);
    SkinList.push_back(name);
    if (!unlocked) {
        LockedSkins.push_back(name);
        RandomBag.push_back(name);
    }
    return true;
}

void SkinManager::LoadAsset() {
    std::optional<std::string> text = engine::Resources::LoadText(paths::kSkinList);
    if (!text) {
        Log::Error("SkinManager: missing skin list asset '", paths::kSkinList, "'");
        return;
    }
    auto parsed = engine::ParseJson(*text, paths::kSkinList);
    if (!parsed) {
        Log::Error("SkinManager: ", parsed.message());
        return;
    }
    if (!parsed->is_array()) {
        Log::Error("SkinManager: ", paths::kSkinList, ": expected a list of skins");
        return;
    }
    size_t index = 0;
    for (const engine::Json& skin : *parsed) {
        std::string at = std::string(paths::kSkinList) + "[" + std::to_string(index++) + "]";
        if (!skin.is_object() || !skin.contains("name") || !skin["name"].is_string()) {
            Log::Error("SkinManager: ", at, ": a skin needs a text \"name\"");
            continue;
        }
        std::string name = skin["name"].get<std::string>();
        // The stored text separates entries with ',' and name from flag with '-', so a name
        // holding either could not be read back by LoadStored.
        if (name.empty() || name.find_first_of(",-") != std::string::npos) {
            Log::Error("SkinManager: ", at, ": skin name '", engine::ShownValue::Of(name),
                       "' is empty or holds ',' or '-'; left out");
            continue;
        }
        if (SkinConfigs.count(name)) {
            Log::Error("SkinManager: ", at, ": skin '", engine::ShownValue::Of(name),
                       "' listed twice; the first entry is kept");
            continue;
        }
        // This is only reported: the skin still joins the catalogue, and GetSkinBodyColor answers
        // none for it.
        if (BodyColorField body = ReadBodyColor(skin); body.present && !body.color)
            Log::Error("SkinManager: ", at, ": skin '", name,
                       "' has a body colour that is not \"#RRGGBB\"; it is shown white");
        // The map sorts by name, so the list's own order is kept apart for Load to build the
        // catalogue from.
        SkinConfigs.emplace(name, skin);
        assetOrder_.push_back(name);
    }
}

// Takes the name before the first '-' and the flag up to the next '-' or the end:
// "Red-True,Blue-False" adds Red unlocked and Blue locked. Bad entries are skipped one by one, so
// the answer is false only when none was usable. Load must have emptied the catalogue first.
bool SkinManager::LoadStored(const std::string& text) {
    size_t start = 0;
    while (start <= text.size()) {
        size_t comma = text.find(',', start);
        std::string entry =
            text.substr(start, comma == std::string::npos ? std::string::npos : comma - start);
        // Going one past the size ends the loop after the last entry. Text ending in a comma
        // yields one more, empty entry, which is logged as malformed.
        start = comma == std::string::npos ? text.size() + 1 : comma + 1;
        size_t dash = entry.find('-');
        std::optional<bool> flag;
        if (dash != std::string::npos) {
            size_t end = entry.find('-', dash + 1);
            flag = ParseFlag(
                entry.substr(dash + 1, end == std::string::npos ? std::string::npos : end - dash - 1));
        }
        if (dash == std::string::npos || dash == 0 || !flag) {
            Log::Error("SkinManager: stored unlock entry '", engine::ShownValue::Of(entry),
                       "' is malformed; skipped");
            continue;
        }
        AddToCatalogue(entry.substr(0, dash), *flag);
    }
    return !UnlockMap.empty();
}

void SkinManager::Load() {
    UnlockMap.clear();
    unlockIndex_.clear();
    LockedSkins.clear();
    RandomBag.clear();
    SkinConfigs.clear();
    assetOrder_.clear();
    SkinList.clear();

    std::string stored = PlayerPrefs::GetString(prefs::kSkinUnlock, "");
    // Needed even when a stored catalogue exists, since configs and colours live only in the
    // asset. A skin new to the asset then gets a config but does not join the stored catalogue.
    LoadAsset();
    if (!stored.empty()) {
        if (LoadStored(stored)) return;
        // Nothing usable survived: rebuild the catalogue as on a first run rather than leave it empty.
        Log::Error("SkinManager: stored unlock text '", engine::ShownValue::Of(stored),
                   "' holds no valid entry; the catalogue is rebuilt");
        // SkinConfigs and assetOrder_ are left alone here because the rebuild below reads them.
        UnlockMap.clear();
        unlockIndex_.clear();
        LockedSkins.clear();
        RandomBag.clear();
        SkinList.clear();
    }
    for (const std::string& name : assetOrder_) AddToCatalogue(name, false);
    // The loop above added the default skin as locked like the rest, so its flag is flipped here
    // and its name taken out of both locked lists below.
    if (auto* def = FindEntry(paths::kDefaultSkin)) {
        def->second = true;
    } else {
        Log::Error("SkinManager: the skin list lacks '", paths::kDefaultSkin, "'");
        unlockIndex_[paths::kDefaultSkin] = UnlockMap.size();
        UnlockMap.emplace_back(paths::kDefaultSkin, true);
    }
    EraseName(LockedSkins, paths::kDefaultSkin);
    EraseName(RandomBag, paths::kDefaultSkin);
    saveSkinData();
}

void SkinManager::saveSkinData() {
    std::string text;
    for (const auto& [name, unlocked] : UnlockMap) {
        text += name;
        text += unlocked ? "-True," : "-False,";
    }
    // Drops the last comma, which LoadStored would otherwise read as an extra empty entry.
    if (!text.empty()) text.pop_back();
    // A change that cannot be saved holds for this run; the store keeps the loss for the player's tip.
    static_cast<void>(PlayerPrefs::SetString(prefs::kSkinUnlock, text));
}

std::string SkinManager::CurSkin() const {
    return PlayerPrefs::GetString(prefs::kCurSkin, paths::kDefaultSkin);
}
// Stores the name without asking the catalogue; SetSkin is the variant that checks.
void SkinManager::SetCurSkin(const std::string& skin) {
    static_cast<void>(PlayerPrefs::SetString(prefs::kCurSkin, skin));
}

void SkinManager::SetSkin(const std::string& skin) {
    const auto* e = FindEntry(skin);
    if (e && e->second) SetCurSkin(skin);
}

// An unknown name changes and saves nothing. The name leaves the bag as well as the locked list,
// so a later draw cannot hand out a skin already unlocked.
void SkinManager::UnlockSkin(const std::string& skin) {
    auto* e = FindEntry(skin);
    if (!e) return;
    e->second = true;
    EraseName(LockedSkins, skin);
    EraseName(RandomBag, skin);
    saveSkinData();
}

// Drawing does not unlock; the skin stays in LockedSkins until UnlockSkin is called. With A and B
// locked, two draws give both in random order, and a third refills the bag with both, so the same
// name can come twice in a row across a refill.
std::string SkinManager::GetRandomUnlockedSkin() {
    if (RandomBag.empty()) {
        if (LockedSkins.empty()) return "";
        RandomBag = LockedSkins;
    }
    int i = engine::Random::Global().Range(0, static_cast<int>(RandomBag.size()));
    std::string name = std::move(RandomBag[static_cast<size_t>(i)]);
    RandomBag.erase(RandomBag.begin() + i);
    return name;
}

bool SkinManager::IsSkinUnlocked(const std::string& skinName) const {
    const auto* e = FindEntry(skinName);
    return e && e->second;
}

bool SkinManager::IsAllSkinUnlocked() const {
    // Also true before Load, while the list is still empty.
    return LockedSkins.empty();
}

// The result points into SkinConfigs and is valid until the next Load or ResetInstance.
const engine::Json* SkinManager::GetSkinConfig(const std::string& skinName) const {
    auto it = SkinConfigs.find(skinName);
    return it == SkinConfigs.end() ? nullptr : &it->second;
}

std::optional<engine::Color> SkinManager::GetSkinBodyColor(const std::string& skinName) const {
    const engine::Json* config = GetSkinConfig(skinName);
    return config ? ReadBodyColor(*config).color : std::nullopt;
}

}  // namespace game
