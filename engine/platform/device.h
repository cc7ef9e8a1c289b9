#pragma once
#include <functional>
#include <string>
#include <string_view>

namespace engine {

enum class SystemLanguage { Chinese, ChineseSimplified, ChineseTraditional, Japanese, Other };
enum class HapticKind { LightImpact, Success, Failure };

// Device services on the desktop: language from the environment, a configured model text, the build's
// identity, opening web addresses and haptics (a debug log line here).
class Device {
  public:
    // From LANGUAGE (first entry), LC_ALL, LC_MESSAGES, LANG: the first set and non-empty one.
    static SystemLanguage Language();
    static SystemLanguage DetectLanguage(const std::function<const char*(const char*)>& getenv);
    // "zh_CN", "zh-Hans", "zh_SG" Simplified; "zh_TW", "zh_HK", "zh_MO", "zh-Hant" Traditional; other
    // "zh*" Chinese; "ja*" Japanese; "C", "POSIX" and the rest Other.
    static SystemLanguage ParseLanguage(std::string_view value);
    static bool IsChinese(SystemLanguage l);

    // Empty unless configured.
    static const std::string& model();
    static void SetModel(std::string model);

    static const char* buildId();
    static const char* productName();

    // Opens an http or https address in the system browser (never through a shell). Other schemes,
    // spaces and control characters are refused; every failure is logged and gives false.
    static bool OpenURL(const std::string& url);
    static void SetUrlOpener(std::function<bool(const std::string&)> opener);  // tests
    // Percent-encodes everything outside the unreserved set (A-Z a-z 0-9 - _ . ~), UTF-8 bytewise.
    static std::string PercentEncode(std::string_view text);

    static void Haptic(HapticKind kind);
};

}  // namespace engine
