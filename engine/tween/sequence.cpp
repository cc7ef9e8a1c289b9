/*
 * Plays tweens along one timeline by turning the sequence's own progress into each part's local
 * time. Insert takes a part over from the TweenManager and stretches duration_. The inherited
 * stepping then calls Apply, which drives the parts through GotoActive and Finish instead of Step,
 * so their own time_ is not advanced here.
 */
#include "engine/tween/sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/tween/tween_manager.h"

namespace engine {

Sequence& Sequence::Insert(float at, Tween& part) {
    if (&part == this) {
        Log::Error("Sequence: a sequence cannot contain itself");
        return *this;
    }
    std::unique_ptr<Tween> owned = TweenManager::Instance().Release(part);
    if (!owned) {
        Log::Error("Sequence: the tween is not free to join (already in a sequence or dead)");
        return *this;
    }
    if (owned->loops_ < 0) {
        Log::Error("Sequence: an endless tween cannot be part of a sequence; it runs once");
        // Must come before fullDuration is read, which is infinite for an endless tween and would
        // make duration_ infinite too.
        owned->loops_ = 1;
    }
    at = std::max(at, 0.0f);
    // Delay and loops count: at 1, a delay of 0.5 and two loops of 2 s end at 5.5.
    float end = at + owned->fullDuration();
    parts_.push_back({std::move(owned), at, false});
    duration_ = std::max(duration_, end);
    return *this;
}

Sequence& Sequence::Append(Tween& part) {
    float at = end_;
    Insert(at, part);
    if (!parts_.empty() && parts_.back().at == at) end_ = at + parts_.back().tween->fullDuration();
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    end_ += std::max(seconds, 0.0f);
    // A trailing interval lengthens the sequence even when no part follows it.
    duration_ = std::max(duration_, end_);
    return *this;
}

bool Sequence::HasTarget(const Object* target) const {
    if (Tween::HasTarget(target)) return true;
    for (const Part& p : parts_)
        if (p.tween->HasTarget(target)) return true;
    return false;
}

void Sequence::Apply(float t) {
    // t is already eased, so an ease set on the sequence bends the time of its parts.
    float time = t * duration_;
    for (Part& p : parts_) {
        Tween& tw = *p.tween;
        float local = time - p.at - tw.delay_;
        if (local < 0 || tw.targetLost()) continue;
        float full = tw.fullDuration() - tw.delay_;
        if (local >= full) {
            // A finished part is left alone, so its end action runs once until a rewind or an
            // earlier time clears the flag.
            if (p.done) continue;
            p.done = true;
            tw.GotoActive(full);
            if (tw.onUpdate_) tw.onUpdate_();
            tw.Finish(true);
        } else {
            p.done = false;
            tw.GotoActive(local);
            if (tw.onUpdate_) tw.onUpdate_();
        }
    }
}

void Sequence::OnRewind() {
    // Latest first, so a property moved by several parts ends at its earliest start value.
    for (auto it = parts_.rbegin(); it != parts_.rend(); ++it) {
        Tween& tw = *it->tween;
        it->done = false;
        tw.killed_ = false;
        tw.completed_ = false;
        // A part that never started has no start value to return to; a started one keeps the value
        // it first read.
        if (tw.started_ && !tw.targetLost()) tw.Apply(Easing::Evaluate(tw.ease_, 0));
    }
}

}  // namespace engine
