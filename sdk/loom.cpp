#include "sdk/loom.h"

#include <chrono>
#include <condition_variable>
#include <exception>

#include "engine/core/ref.h"
#include "engine/scene/engine.h"
#include "engine/time/time.h"
#include "sdk/nbg_debugger.h"

namespace sdk {
namespace {

struct Shared {
    std::mutex mutex;
    engine::Ref<Loom> current;        // main thread only
    std::shared_ptr<void> queues;     // the current dispatcher's queues, any thread
    std::atomic<double> gameTime{0};  // game time of the latest drain, for other threads
};
Shared& S() {
    static Shared* s = new Shared;  // producers may still queue while statics go
    return *s;
}

// Never destroyed: detached workers may still signal while the process exits.
struct Pool {
    std::mutex mutex;
    std::condition_variable free;
};
Pool& P() {
    static Pool* p = new Pool;
    return *p;
}

}  // namespace

// The engine records its thread when it is made, before any dispatcher: a first call from another
// thread is told apart even while no dispatcher exists.
bool Loom::OnMainThread() {
    const std::thread::id main = engine::Engine::MainThread();
    return main != std::thread::id{} && main == std::this_thread::get_id();
}

void Loom::Initialize() {
    if (!OnMainThread()) {
        NBGDebugger::LogError("Loom.Initialize refused off the main thread");
        return;
    }
    if (initialized_.load()) return;
    if (!engine::Engine::HasCurrent() || !engine::Engine::Current().IsRunning()) return;
    initialized_ = true;
    engine::GameObject* go = engine::CreateGameObject("[Loom]");
    go->AddComponent<Loom>();
    engine::DontDestroyOnLoad(go);
}

void Loom::Forget() {
    Shared& s = S();
    s.current.reset();
    {
        std::lock_guard lock(s.mutex);
        s.queues.reset();
    }
    initialized_ = false;
}

Loom* Loom::Current() {
    const bool main = OnMainThread();
    if (main) Initialize();
    if (!main) return nullptr;  // scene objects are the main thread's; others queue by CurrentQueues
    return S().current.get();
}

std::shared_ptr<Loom::Queues> Loom::CurrentQueues() {
    if (OnMainThread()) Initialize();
    Shared& s = S();
    std::lock_guard lock(s.mutex);
    return std::static_pointer_cast<Queues>(s.queues);
}

void Loom::Awake() {
    Shared& s = S();
    s.gameTime = engine::Time::timeAsDouble();
    initialized_ = true;
    s.current = engine::Ref<Loom>(this);
    std::lock_guard lock(s.mutex);
    s.queues = queues_;
}

void Loom::OnDisable() {
    Shared& s = S();
    if (s.current.get() != this) return;
    s.current.reset();
    std::lock_guard lock(s.mutex);
    s.queues.reset();
}

Loom::~Loom() {
    // Refs to a dying object already read null: the queues tell whether this one was current.
    Shared& s = S();
    std::lock_guard lock(s.mutex);
    if (s.queues != queues_) return;
    s.queues.reset();
    s.current.reset();
}

void Loom::QueueOnMainThread(Action taction, std::any tparam) {
    QueueOnMainThread(std::move(taction), std::move(tparam), 0.0f);
}

void Loom::QueueOnMainThread(Action taction, std::any tparam, float time) {
    std::shared_ptr<Queues> q = CurrentQueues();
    if (!q) {
        NBGDebugger::LogError("Loom: no dispatcher on the main thread; a queued action is dropped");
        return;
    }
    if (time != 0.0f) {
        const double now = OnMainThread() ? engine::Time::timeAsDouble() : S().gameTime.load();
        std::lock_guard lock(q->delayedLock);
        q->pendingDelayed.push_back({static_cast<float>(now + time), std::move(taction), std::move(tparam)});
        q->delayedCount.store(q->pendingDelayed.size(), std::memory_order_release);
        return;
    }
    std::lock_guard lock(q->actionsLock);
    q->pendingActions.push_back({std::move(taction), std::move(tparam)});
    q->actionCount.store(q->pendingActions.size(), std::memory_order_release);
}

void Loom::RunItem(const Action& action, const std::any& param) {
    if (!action) return;
    try {
        action(param);
    } catch (const std::exception& e) {
        NBGDebugger::LogError(std::string("Loom: a queued action threw: ") + e.what());
    } catch (...) {
        NBGDebugger::LogError("Loom: a queued action threw");
    }
}

void Loom::Update() {
    Queues& q = *queues_;
    const double now = engine::Time::timeAsDouble();
    S().gameTime.store(now);
    // The counts decide only whether to take a lock: a frame with nothing queued takes none.
    if (q.actionCount.load(std::memory_order_acquire) > 0) {
        drainingActions_.clear();
        {
            std::lock_guard lock(q.actionsLock);
            drainingActions_.swap(q.pendingActions);
            q.actionCount.store(0, std::memory_order_release);
        }
        for (const auto& item : drainingActions_) RunItem(item.action, item.param);
        drainingActions_.clear();
    }
    if (q.delayedCount.load(std::memory_order_acquire) > 0) {
        dueDelayed_.clear();
        {
            std::lock_guard lock(q.delayedLock);
            auto keep = q.pendingDelayed.begin();
            for (auto it = q.pendingDelayed.begin(); it != q.pendingDelayed.end(); ++it) {
                if (it->time <= static_cast<float>(now)) {
                    dueDelayed_.push_back(std::move(*it));
                } else {
                    if (keep != it) *keep = std::move(*it);
                    ++keep;
                }
            }
            q.pendingDelayed.erase(keep, q.pendingDelayed.end());
            q.delayedCount.store(q.pendingDelayed.size(), std::memory_order_release);
        }
        for (const auto& item : dueDelayed_) RunItem(item.action, item.param);
        dueDelayed_.clear();
    }
}

size_t Loom::PendingCount() const {
    return queues_->actionCount.load() + queues_->delayedCount.load();
}

void Loom::RunAction(const std::function<void()>& action) {
    try {
        if (action) action();
    } catch (...) {
        // A worker's failure is dropped by contract.
    }
    Pool& p = P();
    std::lock_guard lock(p.mutex);
    threadCount_.fetch_sub(1);
    p.free.notify_one();
}

std::optional<std::thread::id> Loom::RunAsync(std::function<void()> a) {
    if (OnMainThread()) Initialize();
    {
        Pool& p = P();
        std::unique_lock lock(p.mutex);
        // Waiting and counting in is one step under the lock, so the cap holds.
        while (threadCount_.load() >= maxThreads.load())
            p.free.wait_for(lock, std::chrono::milliseconds(100));
        threadCount_.fetch_add(1);
    }
    std::thread([a = std::move(a)] { RunAction(a); }).detach();
    return std::nullopt;
}

}  // namespace sdk
