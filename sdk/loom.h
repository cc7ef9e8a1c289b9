#pragma once
#include <any>
#include <atomic>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <thread>
#include <vector>

#include "engine/scene/component.h"

namespace sdk {

// Hands work from any thread to the main thread: queued actions run once per frame in this
// component's Update, immediate items first, then the delayed items that are due on game time.
// The current dispatcher must come to life on the main thread before any native SDK answer can
// arrive (the native interface makes sure of it on its first use).
class Loom : public engine::Component {
  public:
    using Action = std::function<void(const std::any&)>;
    struct NoDelayedQueueItem {
        Action action;
        std::any param;
    };
    struct DelayedQueueItem {
        float time = 0;
        Action action;
        std::any param;
    };

    static inline std::atomic<int> maxThreads{8};

    // Initialize, then the current dispatcher (null off the main thread, and once it was switched off).
    static Loom* Current();
    // Creates the dispatcher object, once per process, on the main thread of a running engine (the
    // thread the engine was made on). Off that thread it refuses with an error line, also before any
    // dispatcher exists.
    static void Initialize();
    // Forgets the dispatcher of an engine that is gone or going, so that the next engine's first
    // use makes its own. Main thread.
    static void Forget();
    // Any thread. `time` is in seconds of game time; 0 means the next frame. Without a current
    // dispatcher the item is dropped with an error line.
    static void QueueOnMainThread(Action taction, std::any tparam);
    static void QueueOnMainThread(Action taction, std::any tparam, float time);
    // Runs `a` on a worker thread, at most maxThreads at once; the caller waits (testing every
    // 100 ms) while that many run. Always answers no thread.
    static std::optional<std::thread::id> RunAsync(std::function<void()> a);
    static int ThreadCount() { return threadCount_.load(); }

    void Awake() override;
    void OnDisable() override;
    // A dispatcher that goes with its engine (no lifecycle calls then) stops being the current one.
    ~Loom() override;
    void Update() override;

    // Items waiting (tests, benchmarks).
    size_t PendingCount() const;

  private:
    // Lives in a shared block so that a producer on another thread never touches a destroyed Loom.
    struct Queues {
        std::mutex actionsLock;
        std::vector<NoDelayedQueueItem> pendingActions;
        std::atomic<size_t> actionCount{0};
        std::mutex delayedLock;
        std::vector<DelayedQueueItem> pendingDelayed;
        std::atomic<size_t> delayedCount{0};
    };
    static std::shared_ptr<Queues> CurrentQueues();
    static void RunAction(const std::function<void()>& action);
    static void RunItem(const Action& action, const std::any& param);
    static bool OnMainThread();

    static inline std::atomic<int> threadCount_{0};
    static inline std::atomic<bool> initialized_{false};

    std::shared_ptr<Queues> queues_ = std::make_shared<Queues>();
    std::vector<DelayedQueueItem> dueDelayed_;
    std::vector<NoDelayedQueueItem> drainingActions_;
};

}  // namespace sdk
