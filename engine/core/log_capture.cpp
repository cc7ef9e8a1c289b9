/*
 * Installs a sink that copies log lines into a vector under its own mutex, and hands the former
 * sink back on destruction, so nested captures must end in reverse order.
 */
#include "engine/core/log_capture.h"

namespace engine {

LogCapture::LogCapture() {
    previous_ = Log::SetSink([this](LogLevel level, std::string_view text) {
        std::lock_guard lock(mutex_);
        // Copied, because the view is valid only during the call.
        lines_.push_back({level, std::string(text)});
    });
}

LogCapture::~LogCapture() {
    Log::SetSink(std::move(previous_));
}

std::vector<LogCapture::Line> LogCapture::Lines() const {
    std::lock_guard lock(mutex_);
    return lines_;
}

int LogCapture::Count(LogLevel level, std::string_view needle) const {
    std::lock_guard lock(mutex_);
    int n = 0;
    for (const auto& l : lines_)
        if (l.level >= level && l.text.find(needle) != std::string::npos) ++n;
    return n;
}

bool LogCapture::Contains(std::string_view needle) const {
    // Debug is the lowest level, so lines of every level count.
    return Count(LogLevel::Debug, needle) > 0;
}

void LogCapture::Clear() {
    std::lock_guard lock(mutex_);
    lines_.clear();
}

}  // namespace engine
