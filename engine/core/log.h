#pragma once
#include <functional>
#include <sstream>
#include <string>
#include <string_view>

namespace engine {

enum class LogLevel { Debug = 0, Info = 1, Warning = 2, Error = 3 };

// Process-wide log. Safe from any thread. Lines go to stderr unless a sink is installed.
class Log {
  public:
    using Sink = std::function<void(LogLevel, std::string_view)>;

    static void Write(LogLevel level, std::string_view text);
    // Replaces the output; an empty sink restores stderr. Returns the previous sink.
    static Sink SetSink(Sink sink);
    static void SetMinLevel(LogLevel level);
    static LogLevel MinLevel();

    template <class... A>
    static void Debug(const A&... a) {
        Emit(LogLevel::Debug, a...);
    }
    template <class... A>
    static void Info(const A&... a) {
        Emit(LogLevel::Info, a...);
    }
    template <class... A>
    static void Warning(const A&... a) {
        Emit(LogLevel::Warning, a...);
    }
    template <class... A>
    static void Error(const A&... a) {
        Emit(LogLevel::Error, a...);
    }

  private:
    template <class... A>
    static void Emit(LogLevel level, const A&... a) {
        if (level < MinLevel()) return;
        std::ostringstream s;
        (s << ... << a);
        Write(level, s.str());
    }
};

const char* ToString(LogLevel level);

}  // namespace engine
