#pragma once
#include <chrono>

namespace sdk {

// The native SDK's initialisation, watched from the request to its answer. The answer comes from
// the SDK's own thread after a real delay, or never; a run must not hang on it, and runs on a fixed
// step must see it on the same frame whatever the machine's speed.
class InitWatch {
  public:
    // How long an initialisation may go unanswered before it counts as failed.
    static constexpr std::chrono::milliseconds kTimeout{10000};
    // Replaces kTimeout until Reset (tests of an SDK that never answers).
    static void SetTimeout(std::chrono::milliseconds timeout);
    static std::chrono::milliseconds timeout();

    // Main thread, as the initialisation is requested.
    static void Requested();
    // Any thread: the answer (success or failure) is queued for the main thread.
    static void Answered();
    // Requested and neither answered nor given up.
    static bool Waiting();
    // Main thread: blocks while Waiting, at most until kTimeout after the request; then, still
    // unanswered, gives up. Returns at once when nothing waits.
    static void AwaitAnswer();
    // Main thread: the initialisation counts as failed: its answer is queued as a failure (the start
    // goes on as after one), and a late answer finds nothing left to start. No-op unless Waiting.
    static void GiveUp(const char* why);
    // Back to no request and kTimeout (a new world).
    static void Reset();
};

}  // namespace sdk
