/*
 * Classifies the language from environment variables at every call, unless a kind has been pinned,
 * which then takes precedence.
 */
#include "game/device_language.h"

#include <cstdlib>
#include <string_view>

namespace game {

namespace {
std::optional<DeviceLanguage::Kind>& Pinned() {
    static std::optional<DeviceLanguage::Kind> pinned;
    return pinned;
}
}  // namespace

DeviceLanguage::Kind DeviceLanguage::Current() {
    if (Pinned()) return *Pinned();
    for (const char* var : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = std::getenv(var);
        // An empty variable counts as unset. The first non-empty one decides even when it matches
        // neither prefix: LANGUAGE=en with LANG=ja_JP gives Other.
        if (!v || !*v) continue;
        std::string_view s(v);
        if (s.starts_with("zh")) return Kind::Chinese;
        if (s.starts_with("ja")) return Kind::Japanese;
        return Kind::Other;
    }
    return Kind::Other;
}

void DeviceLanguage::Override(std::optional<Kind> kind) {
    Pinned() = kind;
}

}  // namespace game
