/*
 * Moves the needle, turns it round at the bounds, then reports the multiplier of its new place on
 * each rolling frame, changed or not.
 */
#include "ui/widgets/multiple_roller.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace ui {

void MultipleRoller::SetMultiple() {
    engine::Transform* needle = mRctNeedle.get();
    if (!needle) return;
    const float d = std::abs(needle->localPosition().x);
    float m = 1;
    // Higher multipliers are tested first, so they win where areas overlap.
    if (IsInArea(d, m3XArea))
        m = 3;
    else if (IsInArea(d, m2XArea))
        m = 2;
    else if (IsInArea(d, m1_5XArea))
        m = 1.5f;
    multiple_ = m;
    if (DelRolling) {
        // The copy keeps the function alive if the callback replaces DelRolling while it runs.
        auto report = DelRolling;
        report(m);
    }
}

void MultipleRoller::Update() {
    if (!IsRolling) return;
    engine::Transform* needle = mRctNeedle.get();
    if (!needle) {
        if (!warned_) engine::Log::Error("MultipleRoller on ", name(), ": mRctNeedle is not set");
        warned_ = true;
        return;
    }
    engine::vec3 p = needle->localPosition();
    float x = p.x + static_cast<float>(direction_) * mRollSpeed * engine::Time::deltaTime();
    if (x >= mRollArea.y) {
        // Overshoot is cut off: with a bound of 300, 306 becomes 300.
        x = mRollArea.y;
        direction_ = -1;
    } else if (x <= mRollArea.x) {
        x = mRollArea.x;
        direction_ = 1;
    }
    p.x = x;
    needle->SetLocalPosition(p);
    SetMultiple();
}

}  // namespace ui
