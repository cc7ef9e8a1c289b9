#pragma once
#include <chrono>
#include <filesystem>
#include <optional>
#include <string>

#include "engine/core/status.h"

namespace engine {

// Whole-file text reads, and paths held inside one folder so that outside input cannot reach past it.
class TextFile {
  public:
    // The bytes of a regular file as UTF-8 text; a leading byte-order mark is not part of the text.
    // Anything but a regular file (a folder, a pipe, a device) is refused rather than waited on. With
    // a deadline, a read still going when it passes fails. Errors name the file.
    static Result<std::string> Read(const std::filesystem::path& file,
                                    std::optional<std::chrono::steady_clock::time_point> deadline = {});
    // `path` (relative ones are taken from `root`) with its symbolic links and dot segments resolved;
    // an error when that lies outside `root` or the text holds a NUL. The file need not exist.
    static Result<std::filesystem::path> Inside(const std::filesystem::path& root,
                                                const std::filesystem::path& path);
};

}  // namespace engine
