#pragma once
#include <string>

#include "engine/time/calendar.h"

namespace sdk {

// Stored-settings and date helpers of the SDK bridge; every key is stored with the
// NBGStringPlayerPrefs prefix. Stored settings are written through at each change. Nothing calls
// these. Main thread only.
class NBGUtils {
  public:
    static void SavePlayerPrefsStringByKeyValue(const std::string& _key, const std::string& _newValue);
    static std::string GetPlayerPrefsStringByKey(const std::string& _key, const std::string& _defaultValue);
    static void SavePlayerPrefsIntByKeyValue(const std::string& _key, int _newValue);
    static int GetPlayerPrefsIntByKey(const std::string& _key, int _defaultValue);
    // Dates are stored as "YYYY-MM-DDTHH:MM:SS" in local time.
    static void SaveCurrTime2PlayerPrefs(const std::string& _key);
    static void SaveCurrTime2PlayerPrefsWithStringDate(const std::string& _key, const std::string& _dateStr);
    // An absent or empty text gives 1 January 1990, 00:00:00; so does a text that is no date, with an
    // error line.
    static engine::LocalDateTime GetDateTimeFromPlayerPrefs(const std::string& _key);
    // True the first time for a key (its stored int was 0); stores 1.
    static bool IfFirstCheckPlayerPrefs(const std::string& _key);
    // Today as "YYYY-MM-DD".
    static std::string GetTodayDataStr();
    // |a - b| < 0.000001, bounds exclusive, with the float difference taken as a double.
    static bool FloatEqual(float a, float b);
    static bool equalDouble(double a, double b);
    // Opens a web address with the platform's opener (plain http and https only).
    static void OpenBrowserUrl(const std::string& _url);

  private:
    static std::string PrefixedKey(const std::string& _key);
};

}  // namespace sdk
