/*
 * Sends the enemy back to where it woke and, once it is there, swings its facing between two
 * angles. Each idle call advances the sweep from elapsed real time, and toIdle clears the arrival
 * so that the sweep starts over after a return.
 */
#include "game/look_around_enemy.h"

#include "engine/time/time.h"

namespace game {

namespace math = engine::math;

void LookAroundEnemy::Awake() {
    comingToLife();
    CurState = State::Idle;
    // Must precede toIdle, which makes this position the destination.
    mPost = transform().position();
    toIdle();
}

void LookAroundEnemy::toIdle() {
    CurState = State::Idle;
    setDestination(mPost);
    mArrived = false;
}

void LookAroundEnemy::idle() {
    const float now = engine::Time::realtimeSinceStartup();
    if (!mArrived && glm::distance(transform().position(), mPost) <= arrivalSlack()) {
        setAction(0);
        mSweepLeft = true;
        mArrived = true;
        mSweepStartTime = now;
        mSweepStartFacing = facing();
    } else {
        setAction(1);
    }
    if (!mArrived) return;
    const engine::vec3 goal =
        math::AngleAxis(mSweepLeft ? LeftAngle : RightAngle, math::Up()) * math::Forward();
    // With a duration of 2, half a second gives 0.25; a duration of zero or less goes straight to
    // the goal without dividing.
    const float t = TurnDuration > 0 ? math::Clamp01((now - mSweepStartTime) / TurnDuration) : 1.0f;
    setFacing(mSweepStartFacing + (goal - mSweepStartFacing) * t);
    if (now - mSweepStartTime >= TurnDuration) {
        mSweepLeft = !mSweepLeft;
        mSweepStartTime = now;
        mSweepStartFacing = facing();
    }
}

}  // namespace game
