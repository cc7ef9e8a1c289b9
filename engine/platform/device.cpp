/*
 * Turns locale text into a SystemLanguage, passes checked web addresses to a browser, and holds
 * the model text. Language feeds the process environment to DetectLanguage, which settles on one
 * variable and leaves its meaning to ParseLanguage. The model and the URL opener sit in
 * function-local statics, so a setter changes what later callers in the whole process see.
 */
#include "engine/platform/device.h"

#include <SDL2/SDL.h>

#include <cctype>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/core/web_address.h"

#ifndef SS_BUILD_ID
#define SS_BUILD_ID "dev"
#endif
#ifndef SS_PRODUCT_NAME
#define SS_PRODUCT_NAME "Shadowstep"
#endif

namespace engine {
namespace {
// Built on first use, so it is ready even when another static initialiser calls it.
std::string& Model() {
    static std::string m;
    return m;
}
std::function<bool(const std::string&)>& Opener() {
    static std::function<bool(const std::string&)> o;
    return o;
}
bool StartsWith(std::string_view s, std::string_view p) {
    return s.substr(0, p.size()) == p;
}
}  // namespace

SystemLanguage Device::ParseLanguage(std::string_view value) {
    std::string v;
    // tolower is undefined for negative char values, hence the cast through unsigned char.
    for (char c : value) v.push_back(static_cast<char>(std::tolower(static_cast<unsigned char>(c))));
    for (char& c : v)
        if (c == '-') c = '_';
    if (StartsWith(v, "zh")) {
        // Prefix tests let a suffix through: "zh_TW.UTF-8" becomes "zh_tw.utf-8" and still
        // matches. The script name may stand anywhere, as in "zh-Hant-HK".
        if (v.find("hant") != std::string::npos || StartsWith(v, "zh_tw") || StartsWith(v, "zh_hk") ||
            StartsWith(v, "zh_mo"))
            return SystemLanguage::ChineseTraditional;
        if (v.find("hans") != std::string::npos || StartsWith(v, "zh_cn") || StartsWith(v, "zh_sg"))
            return SystemLanguage::ChineseSimplified;
        return SystemLanguage::Chinese;
    }
    if (StartsWith(v, "ja")) return SystemLanguage::Japanese;
    return SystemLanguage::Other;
}

SystemLanguage Device::DetectLanguage(const std::function<const char*(const char*)>& getenv) {
    for (const char* name : {"LANGUAGE", "LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* v = getenv(name);
        if (!v || !*v) continue;
        std::string_view s(v);
        // "zh_TW:en" gives "zh_TW". Without a colon, find returns npos and the whole value stays;
        // ":en" gives an empty entry, and the next variable is tried.
        if (std::string_view(name) == "LANGUAGE") s = s.substr(0, s.find(':'));
        if (s.empty()) continue;
        // The first usable variable decides even when it parses to Other: LANGUAGE=en with
        // LANG=ja_JP gives Other.
        return ParseLanguage(s);
    }
    return SystemLanguage::Other;
}

SystemLanguage Device::Language() {
    return DetectLanguage([](const char* n) { return std::getenv(n); });
}

bool Device::IsChinese(SystemLanguage l) {
    return l == SystemLanguage::Chinese || l == SystemLanguage::ChineseSimplified ||
           l == SystemLanguage::ChineseTraditional;
}

const std::string& Device::model() {
    return Model();
}
void Device::SetModel(std::string model) {
    Model() = std::move(model);
}
const char* Device::buildId() {
    return SS_BUILD_ID;
}
const char* Device::productName() {
    return SS_PRODUCT_NAME;
}

void Device::SetUrlOpener(std::function<bool(const std::string&)> opener) {
    Opener() = std::move(opener);
}

bool Device::OpenURL(const std::string& url) {
    // Runs ahead of both ways of opening, so an installed opener also receives only accepted
    // addresses.
    if (Status s = WebAddress::Check(url); !s) {
        Log::Error("OpenURL: refused '", url.substr(0, 200), "': ", s.message());
        return false;
    }
    // An installed opener replaces SDL, and its result is returned as it is.
    if (Opener()) return Opener()(url);
    if (SDL_OpenURL(url.c_str()) != 0) {
        Log::Error("OpenURL failed for '", url, "': ", SDL_GetError());
        return false;
    }
    return true;
}

std::string Device::PercentEncode(std::string_view text) {
    static const char* kHex = "0123456789ABCDEF";
    std::string out;
    // Unsigned bytes keep both table indexes in 0..15. A space (32) gives 2 and 0, so "%20".
    for (unsigned char c : text) {
        if (std::isalnum(c) || c == '-' || c == '_' || c == '.' || c == '~') {
            out.push_back(static_cast<char>(c));
        } else {
            out.push_back('%');
            out.push_back(kHex[c >> 4]);
            out.push_back(kHex[c & 15]);
        }
    }
    return out;
}

void Device::Haptic(HapticKind kind) {
    const char* name = kind == HapticKind::LightImpact ? "light impact"
                       : kind == HapticKind::Success   ? "success"
                                                       : "failure";
    Log::Debug("haptic: ", name);
}

}  // namespace engine
