#pragma once
#include <functional>

#include "engine/core/handle.h"
#include "engine/core/ref.h"
#include "engine/tween/easing.h"

namespace engine {

enum class LoopType { Restart, Yoyo };

// One timed change on game time: after its delay it runs its duration, eased, for its number of
// loops (-1: endless; yoyo loops run back on every other pass). Start values are taken when it first
// starts. It dies when it ends, when killed, or when its target is destroyed (then silently: no end
// action). Hold tweens as Ref<Tween>; they read null once dead.
class Tween : public Object {
  public:
    ~Tween() override = default;

    Tween& SetEase(Ease e) {
        ease_ = e;
        return *this;
    }
    Tween& SetDelay(float d) {
        delay_ = d < 0 ? 0 : d;
        return *this;
    }
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart) {
        loops_ = loops == 0 ? 1 : loops;
        loopType_ = type;
        return *this;
    }
    Tween& OnUpdate(std::function<void()> fn) {
        onUpdate_ = std::move(fn);
        return *this;
    }
    Tween& OnComplete(std::function<void()> fn) {
        onComplete_ = std::move(fn);
        return *this;
    }
    Tween& SetTarget(Ref<Object> target) {
        target_ = target;
        hasTarget_ = !target.handle().IsNull();
        return *this;
    }

    // Ends it now; with `complete` it first jumps to its end state and runs its end action.
    void Kill(bool complete = false);
    // Back to the beginning (start values, delay included), running again.
    void Restart();
    bool isActive() const { return !killed_; }
    bool isComplete() const { return completed_; }
    float duration() const { return duration_; }
    float delay() const { return delay_; }
    // Delay plus all loops; infinite for endless loops.
    float fullDuration() const;
    Ease ease() const { return ease_; }
    // Whether `target` is this tween's target (or, for a sequence, one of its parts').
    virtual bool HasTarget(const Object* target) const;
    bool targetLost() const { return hasTarget_ && !target_.alive(); }

    // Advances by `dt`; false once it is over. Called by the manager.
    bool Step(float dt);

  protected:
    explicit Tween(float duration) : duration_(duration < 0 ? 0 : duration) {}
    virtual void OnStart() {}
    // Sets the property for eased progress `t` of one pass.
    virtual void Apply(float t) = 0;
    virtual void OnRewind() {}

    float duration_;

  private:
    friend class Sequence;
    // Moves to time `t` past the delay (0..fullDuration - delay), applying the property.
    void GotoActive(float t);
    void EnsureStarted();
    void Finish(bool runEndAction);

    float delay_ = 0;
    Ease ease_ = Ease::Linear;
    int loops_ = 1;
    LoopType loopType_ = LoopType::Restart;
    float time_ = 0;
    bool started_ = false;
    bool killed_ = false;
    bool completed_ = false;
    bool hasTarget_ = false;
    Ref<Object> target_;
    std::function<void()> onUpdate_, onComplete_;
};

}  // namespace engine
