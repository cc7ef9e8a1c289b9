#pragma once
#include <cstdint>

namespace engine {

// Change counter of everything the UI draws or hit-tests: rect transforms, graphics, canvases, groups
// and masks bump it, and the frame builder rebuilds its cached draw and hit lists when it moved.
class UiVersion {
  public:
    static uint64_t Current() { return value_; }
    static void Bump() { ++value_; }

  private:
    static inline uint64_t value_ = 1;
};

}  // namespace engine
