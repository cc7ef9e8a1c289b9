#pragma once
#include <filesystem>
#include <optional>

#include "engine/core/status.h"

namespace engine {

// Where the game keeps its stored settings and records.
class SaveFolder {
  public:
    // `dir` when given (the app's --data-dir), else $XDG_DATA_HOME/shadowstep when that variable is
    // an absolute path, else ~/.local/share/shadowstep. The folder is created when missing.
    static Result<std::filesystem::path> Resolve(
        const std::optional<std::filesystem::path>& dir = std::nullopt);
};

}  // namespace engine
