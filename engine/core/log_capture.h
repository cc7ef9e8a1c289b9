#pragma once
#include <mutex>
#include <string>
#include <vector>

#include "engine/core/log.h"

namespace engine {

// Collects log lines while alive (tests); restores the previous sink on destruction.
class LogCapture {
  public:
    struct Line {
        LogLevel level;
        std::string text;
    };
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;

    std::vector<Line> Lines() const;
    // Lines at or above `level` whose text contains `needle`.
    int Count(LogLevel level, std::string_view needle = {}) const;
    bool Contains(std::string_view needle) const;
    void Clear();

  private:
    mutable std::mutex mutex_;
    std::vector<Line> lines_;
    Log::Sink previous_;
};

}  // namespace engine
