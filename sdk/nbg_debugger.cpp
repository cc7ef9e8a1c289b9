/*
 * Passes lines to the engine log, reading the shared flag afresh for each debug or warning line.
 */
#include "sdk/nbg_debugger.h"

#include "engine/core/log.h"
#include "sdk/static_other_config.h"

namespace sdk {

void NBGDebugger::LogDebug(std::string_view content) {
    // Relaxed order is enough, since the flag guards no other data.
    if (StaticOtherConfig::logEnabled.load(std::memory_order_relaxed)) engine::Log::Info(content);
}

void NBGDebugger::LogWarning(std::string_view content) {
    if (StaticOtherConfig::logEnabled.load(std::memory_order_relaxed)) engine::Log::Warning(content);
}

void NBGDebugger::LogError(std::string_view content) {
    engine::Log::Error(kErrorPrefix, content);
}

void NBGDebugger::SetEngineLogger(bool logEnable) {
    // Switching off still leaves Error lines visible.
    engine::Log::SetMinLevel(logEnable ? engine::LogLevel::Debug : engine::LogLevel::Error);
}

}  // namespace sdk
