#pragma once
#include <coroutine>
#include <exception>
#include <utility>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

// A waiting routine: `Coroutine Blink() { co_await WaitForSeconds(0.5f); ... }`, started with
// Component::StartCoroutine. It runs to its first wait at once, then resumes on game time.
class Coroutine {
  public:
    enum class WaitKind { None, Seconds, NextFrame, EndOfFrame };
    struct promise_type {
        WaitKind wait = WaitKind::None;
        double until = 0;
        Coroutine get_return_object() {
            return Coroutine(std::coroutine_handle<promise_type>::from_promise(*this));
        }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();
    };
    using Handle = std::coroutine_handle<promise_type>;

    Coroutine() = default;
    explicit Coroutine(Handle h) : h_(h) {}
    Coroutine(Coroutine&& o) noexcept : h_(std::exchange(o.h_, {})) {}
    Coroutine& operator=(Coroutine&& o) noexcept {
        if (this != &o) {
            if (h_) h_.destroy();
            h_ = std::exchange(o.h_, {});
        }
        return *this;
    }
    ~Coroutine() {
        if (h_) h_.destroy();
    }
    Handle Release() { return std::exchange(h_, {}); }

  private:
    Handle h_;
};

// co_await WaitForSeconds(t): resumes at the first frame whose game time reaches now + t.
struct WaitForSeconds {
    float seconds;
    explicit WaitForSeconds(float s) : seconds(s) {}
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await NextFrame(): resumes in the next frame.
struct NextFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// co_await WaitForEndOfFrame(): resumes at the end of this frame, after drawing.
struct WaitForEndOfFrame {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Coroutine::Handle h) const noexcept;
    void await_resume() const noexcept {}
};

// Owns the running routines of one engine. Routines are keyed by owner so that switching the owner
// off or destroying it stops them.
class CoroutineRunner {
  public:
    ~CoroutineRunner();
    // Runs the routine to its first wait; keeps it if it has not finished. Returns an id for Stop.
    uint64_t Start(engine::Handle owner, Coroutine routine);
    void Stop(uint64_t id);
    void StopAll(engine::Handle owner);
    // Resumes routines waiting on seconds (due at `now`) or on the next frame.
    void RunFrame(double now);
    void RunEndOfFrame();
    size_t Count() const { return items_.size(); }
    void Clear();

  private:
    struct Item {
        uint64_t id;
        engine::Handle owner;
        Coroutine::Handle h;
        int64_t startedFrame;
    };
    void Resume(size_t index);
    std::vector<Item> items_;
    uint64_t nextId_ = 1;
};

}  // namespace engine
