#pragma once

namespace sdk {

// The prefix of the stored-settings keys that NBGUtils reads and writes.
class NBGStringPlayerPrefs {
  public:
    static constexpr const char* kPrefix = "Nembo_";
};

}  // namespace sdk
