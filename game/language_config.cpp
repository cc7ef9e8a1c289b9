/*
 * Builds the localisation asset from JSON and answers lookups from it. FromJson fills the fonts,
 * the items and an index from key to item position; TMPFont and GetLang then ask LangIndex for the
 * current language on each call and fall back to English. Positions in the font and string lists
 * are language indexes, so the loader keeps them aligned.
 */
#include "game/language_config.h"

#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "game/device_language.h"

namespace game {

using engine::Log;

// The result is not null even for bad input: a non-object gives a config with default values, and
// a field of the wrong type is passed over.
std::unique_ptr<LanguageConfig> LanguageConfig::FromJson(const engine::Json& j, const std::string& source) {
    auto cfg = std::make_unique<LanguageConfig>();
    if (!j.is_object()) {
        Log::Error(source, ": expected an object");
        return cfg;
    }
    if (j.contains("IsDebug") && j["IsDebug"].is_boolean()) cfg->IsDebug = j["IsDebug"].get<bool>();
    if (j.contains("DebugLang") && j["DebugLang"].is_string()) {
        std::string name = j["DebugLang"].get<std::string>();
        bool found = false;
        for (const auto& [n, v] : engine::EnumNames<LanguageType>::Table())
            if (name == n) {
                cfg->DebugLang = static_cast<LanguageType>(v);
                found = true;
            }
        if (!found) Log::Error(source, ": DebugLang '", engine::ShownValue::Of(name), "' is no language");
    }
    if (j.contains("TMPFonts") && j["TMPFonts"].is_array())
        for (const auto& f : j["TMPFonts"])
            cfg->TMPFonts.push_back(f.is_string() ? f.get<std::string>() : "");
    if (j.contains("Items") && j["Items"].is_array()) {
        for (size_t i = 0; i < j["Items"].size(); ++i) {
            const auto& it = j["Items"][i];
            if (!it.is_object() || !it.contains("Key") || !it["Key"].is_string()) {
                Log::Error(source, ": Items[", i, "] has no text Key; skipped");
                continue;
            }
            LanguageItem item;
            item.Key = it["Key"].get<std::string>();
            if (it.contains("LangStr") && it["LangStr"].is_array())
                for (const auto& s : it["LangStr"])
                    item.LangStr.push_back(s.is_string() ? s.get<std::string>() : "");
            // This must come before the push: the current size is the position the item is about
            // to get, and the move empties `item`. emplace does not overwrite, so the first of two
            // items with the same key wins.
            cfg->firstByKey_.emplace(item.Key, cfg->Items.size());
            cfg->Items.push_back(std::move(item));
        }
    }
    return cfg;
}

int LanguageConfig::LangIndex() const {
    // The enum values equal the list positions, so the cast gives the index directly.
    if (IsDebug) return static_cast<int>(DebugLang);
    switch (DeviceLanguage::Current()) {
        case DeviceLanguage::Kind::Chinese:
            return 0;
        case DeviceLanguage::Kind::Japanese:
            return 2;
        default:
            return 1;
    }
}

std::string LanguageConfig::TMPFont() const {
    size_t i = static_cast<size_t>(LangIndex());
    // An empty font name counts as absent here, whereas GetLang returns an empty string as it
    // stands.
    if (i < TMPFonts.size() && !TMPFonts[i].empty()) return TMPFonts[i];
    if (kFallbackIndex < static_cast<int>(TMPFonts.size())) return TMPFonts[kFallbackIndex];
    Log::Error("LanguageConfig: no font for language ", i, "; the default font is used");
    return "";
}

std::string LanguageConfig::GetLang(const std::string& pKey) const {
    auto it = firstByKey_.find(pKey);
    if (it == firstByKey_.end()) return pKey;
    const LanguageItem& item = Items[it->second];
    size_t i = static_cast<size_t>(LangIndex());
    if (i < item.LangStr.size()) return item.LangStr[i];
    // With index 2 and two strings, the result is LangStr[1].
    if (kFallbackIndex < static_cast<int>(item.LangStr.size())) return item.LangStr[kFallbackIndex];
    Log::Error("LanguageConfig: key '", engine::ShownValue::Of(pKey), "' has no string for language ", i);
    return pKey;
}

}  // namespace game
