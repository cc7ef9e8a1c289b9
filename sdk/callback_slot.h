#pragma once
#include <exception>
#include <functional>
#include <mutex>
#include <string>

#include "engine/core/status.h"
#include "sdk/nbg_debugger.h"

namespace sdk {

// One result-action slot of NBGSDKCallback. Stored on the main thread, read on native threads too,
// so every access is locked; the action is copied under the lock and called outside it.
template <class... Args>
class CallbackSlot {
  public:
    using Action = std::function<void(Args...)>;

    explicit CallbackSlot(const char* name) : name_(name) {}

    // Replaces what the slot held; an empty action empties it.
    void Set(Action action) {
        std::lock_guard lock(mutex_);
        action_ = std::move(action);
    }
    Action Get() const {
        std::lock_guard lock(mutex_);
        return action_;
    }
    bool HasAction() const {
        std::lock_guard lock(mutex_);
        return static_cast<bool>(action_);
    }
    void Clear() { Set(nullptr); }

    // Runs the action the slot holds now, if any. A one-shot slot is emptied after the action returns
    // (or throws), so a new action stored meanwhile is lost. A throw is logged and returned as an error.
    engine::Status Deliver(bool oneShot, Args... args) {
        Action action = Get();
        if (!action) return engine::Status::Ok();
        engine::Status result;
        try {
            action(args...);
        } catch (const std::exception& e) {
            result = engine::Status::Error(std::string("action of ") + name_ + " threw: " + e.what());
        } catch (...) {
            result = engine::Status::Error(std::string("action of ") + name_ + " threw");
        }
        if (oneShot) Clear();
        if (!result) NBGDebugger::LogError(result.message());
        return result;
    }

  private:
    const char* name_;
    mutable std::mutex mutex_;
    Action action_;
};

}  // namespace sdk
