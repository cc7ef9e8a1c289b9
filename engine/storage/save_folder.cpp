/*
 * Picks the first usable location from the caller's folder, the XDG data folder and the home
 * folder, then makes sure it exists as a folder. A candidate that cannot be created is an error;
 * the next one is not tried.
 */
#include "engine/storage/save_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <system_error>

namespace engine {
namespace {

constexpr const char* kGameFolder = "shadowstep";

// An unset or empty HOME falls back to the user's entry in the password database.
std::optional<std::filesystem::path> HomeFolder() {
    if (const char* home = std::getenv("HOME"); home && *home) return std::filesystem::path(home);
    if (const passwd* pw = getpwuid(getuid()); pw && pw->pw_dir && *pw->pw_dir)
        return std::filesystem::path(pw->pw_dir);
    return std::nullopt;
}

}  // namespace

Result<std::filesystem::path> SaveFolder::Resolve(const std::optional<std::filesystem::path>& dir) {
    std::filesystem::path folder;
    // An empty path counts as not given. A relative XDG_DATA_HOME is passed over in the same way.
    if (dir && !dir->empty()) {
        folder = *dir;
    } else if (const char* xdg = std::getenv("XDG_DATA_HOME");
               xdg && std::filesystem::path(xdg).is_absolute()) {
        folder = std::filesystem::path(xdg) / kGameFolder;
    } else if (auto home = HomeFolder()) {
        folder = *home / ".local" / "share" / kGameFolder;
    } else {
        return Status::Error("save folder: neither XDG_DATA_HOME nor a home folder is known");
    }
    std::error_code ec;
    // Creates missing parents too, and a folder that already exists is no error.
    std::filesystem::create_directories(folder, ec);
    if (ec) return Status::Error("save folder " + folder.string() + ": cannot be created: " + ec.message());
    if (!std::filesystem::is_directory(folder, ec))
        return Status::Error("save folder " + folder.string() + ": is not a folder");
    return folder;
}

}  // namespace engine
