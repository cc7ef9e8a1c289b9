/*
 * Writes log lines under one mutex, to the installed sink or else to stderr. The minimum level is
 * an atomic outside that mutex, because Emit reads it for each message before formatting.
 */
#include "engine/core/log.h"

#include <atomic>
#include <cstdio>
#include <mutex>

namespace engine {
namespace {
std::mutex gMutex;
Log::Sink gSink;
std::atomic<int> gMinLevel{static_cast<int>(LogLevel::Debug)};
}  // namespace

const char* ToString(LogLevel level) {
    switch (level) {
        case LogLevel::Debug:
            return "debug";
        case LogLevel::Info:
            return "info";
        case LogLevel::Warning:
            return "warning";
        case LogLevel::Error:
            return "error";
    }
    return "?";
}

void Log::Write(LogLevel level, std::string_view text) {
    std::lock_guard lock(gMutex);
    // The sink runs with gMutex held, and the mutex is not recursive, so a sink must not log or
    // call SetSink.
    if (gSink) {
        gSink(level, text);
        return;
    }
    std::fprintf(stderr, "[%s] %.*s\n", ToString(level), static_cast<int>(text.size()), text.data());
}

Log::Sink Log::SetSink(Sink sink) {
    std::lock_guard lock(gMutex);
    Sink old = std::move(gSink);
    gSink = std::move(sink);
    return old;
}

void Log::SetMinLevel(LogLevel level) {
    gMinLevel = static_cast<int>(level);
}
LogLevel Log::MinLevel() {
    return static_cast<LogLevel>(gMinLevel.load());
}

}  // namespace engine
