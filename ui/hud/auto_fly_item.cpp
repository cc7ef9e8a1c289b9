/*
 * Runs a two-phase motion from one state variable: a timed jump along curves, then a flight that
 * steers toward wherever the target is now. StartJump arms the first phase, Update advances the
 * phase in progress, and Finish goes back to idle and reports. After that the object stays put
 * until StartJump is called again.
 */
#include "ui/hud/auto_fly_item.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace ui {

void AutoFlyItem::StartJump() {
    CurState = State::Jump;
    jumpStart_ = engine::Time::realtimeSinceStartup();
    startPos_ = transform().position();
}

void AutoFlyItem::Update() {
    engine::Transform& self = transform();
    switch (CurState) {
        case State::None:
            return;
        case State::Jump: {
            // The curves are read at elapsed seconds, not at a 0..1 fraction, so a Duration of 0.5
            // plays just their first half second.
            float t = engine::Time::realtimeSinceStartup() - jumpStart_;
            self.SetPosition({startPos_.x + XJumpCurve.Evaluate(t) * XJumpScale,
                              startPos_.y + YJumpCurve.Evaluate(t) * YJumpScale, self.position().z});
            if (t >= Duration) {
                CurState = State::Fly;
                // A negative value means no distance has been measured yet, so a reused item's
                // first flight frame is not compared with its previous flight.
                lastDistance_ = -1;
            }
            return;
        }
        case State::Fly: {
            engine::Transform* target = Target.get();
            if (!target) {
                engine::Log::Error("AutoFlyItem on '", name(), "': its target is gone; the flight ends");
                Finish();
                return;
            }
            engine::vec3 to = target->position() - self.position();
            float distance = glm::length(to);
            // A distance that grew since the last frame means the item stepped past the target.
            // Ending here also keeps the division below away from zero.
            if (distance < kArriveDistance || (lastDistance_ > 0 && distance > lastDistance_)) {
                Finish();
                return;
            }
            self.SetPosition(self.position() + to / distance * Speed * engine::Time::deltaTime());
            lastDistance_ = distance;
            return;
        }
    }
    engine::Log::Error("AutoFlyItem: unknown state ", static_cast<int>(CurState));
}

void AutoFlyItem::Finish() {
    CurState = State::None;
    if (OnEnd) {
        // The copy keeps the running function alive if the callback replaces OnEnd, and the state
        // is already None, so the callback may start a new jump.
        auto onEnd = OnEnd;
        onEnd(transform());
    }
}

}  // namespace ui
