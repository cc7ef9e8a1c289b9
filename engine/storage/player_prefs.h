#pragma once
#include <string>
#include <string_view>

#include "engine/core/status.h"

namespace engine {

// Static access to the process-wide stored settings (Storage::Settings()) for game code.
class PlayerPrefs {
  public:
    static int GetInt(std::string_view key, int defaultValue = 0);
    static float GetFloat(std::string_view key, float defaultValue = 0.0f);
    static std::string GetString(std::string_view key, std::string_view defaultValue = {});
    // An error when the change could not be saved; the value holds for this run all the same.
    static Status SetInt(std::string_view key, int value);
    static Status SetFloat(std::string_view key, float value);
    static Status SetString(std::string_view key, std::string_view value);
    static bool HasKey(std::string_view key);
    static Status DeleteKey(std::string_view key);
};

}  // namespace engine
