#pragma once
#include <filesystem>

#include "engine/core/status.h"

namespace engine {

class RecordStore;
class SettingsStore;

// The process-wide stored settings and record store, both in one database file in the save folder.
// The app opens it at start-up; game code reaches the settings through PlayerPrefs.
class Storage {
  public:
    static constexpr const char* kFileName = "shadowstep.db";

    // Opens <folder>/shadowstep.db (a damaged file is moved aside, see StorageDatabase). Replaces
    // whatever was open. On failure nothing is open.
    static Status Open(const std::filesystem::path& folder);
    static void Close();
    static bool IsOpen();

    // Used before Open (or after a failed one), these log one error and work on a database that
    // lives only until the process ends.
    static SettingsStore& Settings();
    // True exactly once per opening, the first time progress is not being kept: the save could
    // not be opened, is read-only, or a change could not be written. For telling the player.
    static bool TakeLossNotice();
    static RecordStore& Records();
};

}  // namespace engine
