#pragma once
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/scene/field_traits.h"
#include "engine/storage/json.h"
#include "game/config_base.h"

namespace game {

// The localisation asset: one string per language for each key, one font per language, and the
// language index chosen from the device language (or a fixed debug language).
class LanguageConfig : public ConfigBase<LanguageConfig> {
  public:
    static constexpr const char* kTypeName = "LanguageConfig";
    static constexpr int kFallbackIndex = 1;  // English, used where the current index has nothing

    enum class LanguageType { Chinese = 0, English = 1, Japanese = 2 };
    struct LanguageItem {
        std::string Key;
        std::vector<std::string> LangStr;
    };

    bool IsDebug = false;
    LanguageType DebugLang = LanguageType::English;
    std::vector<std::string> TMPFonts;  // font asset names by language index
    std::vector<LanguageItem> Items;

    static std::unique_ptr<LanguageConfig> FromJson(const engine::Json& j, const std::string& source);

    int LangIndex() const;
    // The font at LangIndex, else English's, else "" (the default font) with an error.
    std::string TMPFont() const;
    // The string of `pKey` at LangIndex, else English's, else the key itself (an error when an item
    // exists but has neither).
    std::string GetLang(const std::string& pKey) const;

  private:
    std::unordered_map<std::string, size_t> firstByKey_;
};

}  // namespace game

template <>
struct engine::EnumNames<game::LanguageConfig::LanguageType> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {
            {"Chinese", 0}, {"English", 1}, {"Japanese", 2}};
        return t;
    }
};
