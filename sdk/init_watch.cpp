/*
 * Keeps one process-wide record of the initialisation under a mutex, so that another thread can
 * report the answer while the main thread waits. Requested opens the wait; Answered or GiveUp
 * closes it by setting done, and AwaitAnswer sleeps until then or until the deadline.
 */
#include "sdk/init_watch.h"

#include <condition_variable>
#include <mutex>
#include <string>

#include "sdk/listener_lines.h"
#include "sdk/nbg_debugger.h"
#include "sdk/nbg_sdk_callback.h"

namespace sdk {
namespace {

struct State {
    std::mutex mutex;
    std::condition_variable answered;
    bool requested = false;
    bool done = false;  // answered or given up
    std::chrono::steady_clock::time_point since;
    std::chrono::milliseconds timeout = InitWatch::kTimeout;
};

State& Current() {
    static State state;
    return state;
}

}  // namespace

void InitWatch::SetTimeout(std::chrono::milliseconds timeout) {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    s.timeout = timeout;
}

std::chrono::milliseconds InitWatch::timeout() {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    return s.timeout;
}

void InitWatch::Requested() {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    s.requested = true;
    s.done = false;
    // A steady clock, so a change of the system time neither shortens nor stretches the wait.
    s.since = std::chrono::steady_clock::now();
}

void InitWatch::Answered() {
    State& s = Current();
    {
        // Set under the lock, or a waiter could test done, miss the notification and sleep on to
        // the deadline.
        std::lock_guard lock(s.mutex);
        s.done = true;
    }
    s.answered.notify_all();
}

bool InitWatch::Waiting() {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    return s.requested && !s.done;
}

void InitWatch::AwaitAnswer() {
    State& s = Current();
    bool answered = false;
    {
        std::unique_lock lock(s.mutex);
        if (!s.requested || s.done) return;
        // The deadline counts from the request, not from this call: 4 s after it, with 10 s
        // allowed, at most 6 s are left. The predicate filters out spurious wake-ups.
        answered = s.answered.wait_until(lock, s.since + s.timeout, [&] { return s.done; });
    }
    // Outside the block because GiveUp locks the same mutex, which is not recursive.
    if (!answered) GiveUp("no answer within the time allowed");
}

void InitWatch::GiveUp(const char* why) {
    State& s = Current();
    {
        std::lock_guard lock(s.mutex);
        // Tested again, since an answer may have come between the end of the wait and this lock.
        if (!s.requested || s.done) return;
        s.done = true;
    }
    NBGDebugger::LogError(std::string("native SDK: initialisation failed (") + why +
                          "); the game starts as after a failed initialisation");
    // A throwing action is logged by the slot itself.
    QueueStep([] { static_cast<void>(NBGSDKCallback::initAction.Deliver(true)); });
    s.answered.notify_all();
}

void InitWatch::Reset() {
    State& s = Current();
    std::lock_guard lock(s.mutex);
    // The request time may stay stale: it is read only while a request is open, and Requested sets
    // it afresh.
    s.requested = false;
    s.done = false;
    s.timeout = kTimeout;
}

}  // namespace sdk
