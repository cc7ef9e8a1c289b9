#pragma once
#include <atomic>

namespace sdk {

// The bridge's static settings.
class StaticOtherConfig {
  public:
    // Debug and warning lines of the bridge are written; read on native threads, hence atomic.
    static inline std::atomic<bool> logEnabled{true};
    // Levels at which the review prompt may open on the first login and on later ones (-1: never).
    static inline int firstLoginReviewLevel = -1;
    static inline int laterLoginReviewLevel = -1;

    // The values at process start (the world's teardown).
    static void Reset() {
        logEnabled = true;
        firstLoginReviewLevel = -1;
        laterLoginReviewLevel = -1;
    }
};

}  // namespace sdk
