/*
 * Runs a tween's life: Step adds frame time, takes off the delay and hands the rest to GotoActive,
 * which finds the loop, eases the progress and calls the subclass's Apply. Start values are read
 * on the first GotoActive, so changes to the property during the delay still count. Ending sets
 * killed_, and Step then returns false so that the manager drops the tween.
 */
#include "engine/tween/tween.h"

#include <cmath>
#include <limits>

namespace engine {

float Tween::fullDuration() const {
    if (loops_ < 0) return std::numeric_limits<float>::infinity();
    return delay_ + duration_ * static_cast<float>(loops_);
}

bool Tween::HasTarget(const Object* target) const {
    return hasTarget_ && target_.get() == target && target;
}

void Tween::EnsureStarted() {
    if (started_) return;
    started_ = true;
    OnStart();
}

void Tween::GotoActive(float t) {
    EnsureStarted();
    float local;
    int loop;
    if (duration_ <= 0) {
        // Without a duration there is nothing to divide by, so the tween jumps to the end of its
        // last loop.
        loop = loops_ < 0 ? 0 : loops_ - 1;
        local = 1;
    } else {
        float total =
            loops_ < 0 ? std::numeric_limits<float>::infinity() : duration_ * static_cast<float>(loops_);
        if (t >= total) {
            loop = loops_ - 1;
            local = 1;
        } else {
            loop = static_cast<int>(std::floor(t / duration_));
            // With duration 2 and three loops, t = 5 gives loop 2 and local 0.5.
            local = (t - static_cast<float>(loop) * duration_) / duration_;
        }
    }
    // Loops count from 0, so odd ones run back, and a tween of two yoyo loops ends at its start
    // value.
    if (loopType_ == LoopType::Yoyo && loop % 2 == 1) local = 1 - local;
    Apply(Easing::Evaluate(ease_, local));
}

bool Tween::Step(float dt) {
    if (killed_) return false;
    if (targetLost()) {
        killed_ = true;
        return false;
    }
    time_ += dt;
    if (time_ < delay_) return true;
    float t = time_ - delay_;
    float total = fullDuration() - delay_;
    bool done = t >= total;
    GotoActive(done ? total : t);
    if (onUpdate_) onUpdate_();
    // The update action may have killed the tween, in which case the end action is skipped.
    if (done && !killed_) Finish(true);
    return !killed_;
}

void Tween::Finish(bool runEndAction) {
    completed_ = true;
    killed_ = true;
    if (runEndAction && onComplete_) {
        // The copy stays alive even if the action replaces onComplete_.
        auto fn = onComplete_;
        fn();
    }
}

void Tween::Kill(bool complete) {
    if (killed_) return;
    if (complete && !targetLost()) {
        float total = fullDuration() - delay_;
        // An endless tween has no last state, so it stops just short of the end of its first pass;
        // at exactly duration_ the next loop would begin at 0.
        GotoActive(std::isinf(total) ? duration_ * 0.99999f : total);
        Finish(true);
        return;
    }
    killed_ = true;
}

void Tween::Restart() {
    if (killed_) return;
    completed_ = false;
    time_ = 0;
    if (started_) {
        Apply(Easing::Evaluate(ease_, 0));
        OnRewind();
    }
}

}  // namespace engine
