/*
 * Awake records the starting position and facing as the post; toIdle makes it the destination, and
 * idle blends back to that facing once within the arrival slack.
 */
#include "game/idle_enemy.h"

namespace game {

void IdleEnemy::Awake() {
    comingToLife();
    CurState = State::Idle;
    mPost = transform().position();
    mPostFacing = facing();
    toIdle();
}

void IdleEnemy::toIdle() {
    CurState = State::Idle;
    setDestination(mPost);
    setAction(0);
}

void IdleEnemy::idle() {
    if (glm::distance(transform().position(), mPost) <= arrivalSlack()) {
        setAction(0);
        blendFacing(mPostFacing, 5.0f);
    } else {
        setAction(1);
    }
}

}  // namespace game
