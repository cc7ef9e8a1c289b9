/*
 * Stores and reads player settings under prefixed keys, and builds date, first-use, comparison and
 * browser helpers beside them. The string and int pairs are where the store is touched; the date
 * helpers and the first-use check go through them, so each path adds the prefix exactly once.
 * Dates travel as text and are parsed again on reading, where bad text ends in a default date, not
 * a failure.
 */
#include "sdk/nbg_utils.h"

#include <cstdio>

#include "engine/core/shown_value.h"
#include "engine/storage/player_prefs.h"
#include "sdk/native_sdk_host.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_string_player_prefs.h"
#include "sdk/sdk_types.h"

namespace sdk {

namespace {
// Absolute tolerance, not scaled to the operands. From 16 upward neighbouring floats lie further
// apart than this, so there FloatEqual holds only for identical values.
constexpr double kEpsilon = 0.000001;
}

// "level" becomes "Nembo_level". Callers pass the bare key; a key already prefixed would get the
// prefix twice.
std::string NBGUtils::PrefixedKey(const std::string& _key) {
    return std::string(NBGStringPlayerPrefs::kPrefix) + _key;
}

void NBGUtils::SavePlayerPrefsStringByKeyValue(const std::string& _key, const std::string& _newValue) {
    // A change that cannot be saved holds for this run; the store keeps the loss for the player's tip.
    static_cast<void>(engine::PlayerPrefs::SetString(PrefixedKey(_key), _newValue));
}

std::string NBGUtils::GetPlayerPrefsStringByKey(const std::string& _key, const std::string& _defaultValue) {
    return engine::PlayerPrefs::GetString(PrefixedKey(_key), _defaultValue);
}

void NBGUtils::SavePlayerPrefsIntByKeyValue(const std::string& _key, int _newValue) {
    static_cast<void>(engine::PlayerPrefs::SetInt(PrefixedKey(_key), _newValue));
}

int NBGUtils::GetPlayerPrefsIntByKey(const std::string& _key, int _defaultValue) {
    return engine::PlayerPrefs::GetInt(PrefixedKey(_key), _defaultValue);
}

void NBGUtils::SaveCurrTime2PlayerPrefs(const std::string& _key) {
    SavePlayerPrefsStringByKeyValue(_key, engine::Calendar::ToIso8601(engine::Calendar::Now()));
}

// The text is stored unchecked; whether it is a date is decided when GetDateTimeFromPlayerPrefs
// parses it.
void NBGUtils::SaveCurrTime2PlayerPrefsWithStringDate(const std::string& _key, const std::string& _dateStr) {
    SavePlayerPrefsStringByKeyValue(_key, _dateStr);
}

engine::LocalDateTime NBGUtils::GetDateTimeFromPlayerPrefs(const std::string& _key) {
    const std::string text = GetPlayerPrefsStringByKey(_key, kBlankText);
    if (text.empty()) return engine::LocalDateTime{};
    if (std::optional<engine::LocalDateTime> date = engine::Calendar::ParseIso8601(text)) return *date;
    NBGDebugger::LogError("the stored date '" + engine::ShownValue::Of(text) + "' of " + PrefixedKey(_key) +
                          " is no date");
    return engine::LocalDateTime{};
}

bool NBGUtils::IfFirstCheckPlayerPrefs(const std::string& _key) {
    // The read must come before the write: the other way round the stored 1 would be read back and
    // no key would ever count as first.
    const int value = GetPlayerPrefsIntByKey(_key, 0);
    SavePlayerPrefsIntByKeyValue(_key, 1);
    return value == 0;
}

std::string NBGUtils::GetTodayDataStr() {
    const engine::LocalDateTime now = engine::Calendar::Now();
    char text[40];
    // The widths are minimums padded with zeros, so month 3 is written "03" and the texts of
    // four-digit years sort by date.
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", now.year, now.month, now.day);
    return text;
}

bool NBGUtils::FloatEqual(float a, float b) {
    const double d = static_cast<double>(a - b);
    return d > -kEpsilon && d < kEpsilon;
}

bool NBGUtils::equalDouble(double a, double b) {
    const double d = a - b;
    return d > -kEpsilon && d < kEpsilon;
}

void NBGUtils::OpenBrowserUrl(const std::string& _url) {
    NativeSdkHost::OpenUrl(_url);
}

}  // namespace sdk
