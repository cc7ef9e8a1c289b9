/*
 * Holds the shared time state and reads real time, falling back to game time without a clock.
 */
#include "engine/time/time.h"

#include "engine/time/clock.h"

namespace engine {

Time::State Time::state_;

float Time::realtimeSinceStartup() {
    return state_.realClock ? static_cast<float>(state_.realClock->Now()) : static_cast<float>(state_.time);
}

}  // namespace engine
