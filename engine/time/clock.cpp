/*
 * Measures seconds from construction on the steady clock, so changes to the system time do not
 * affect it.
 */
#include "engine/time/clock.h"

#include <chrono>

namespace engine {

static double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

SteadyClock::SteadyClock() : origin_(SteadySeconds()) {}
double SteadyClock::Now() {
    return SteadySeconds() - origin_;
}

}  // namespace engine
