#pragma once
#include <string_view>

namespace sdk {

// The bridge's log. Debug and warning lines obey StaticOtherConfig::logEnabled; errors always go out,
// with a fixed prefix. Safe from any thread.
class NBGDebugger {
  public:
    static constexpr std::string_view kErrorPrefix = "[SDK bridge] ";
    static void LogDebug(std::string_view content);
    static void LogWarning(std::string_view content);
    static void LogError(std::string_view content);
    // Switches the engine's whole debug log on or off.
    static void SetEngineLogger(bool logEnable);
};

}  // namespace sdk
