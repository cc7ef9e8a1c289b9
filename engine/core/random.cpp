/*
 * Every draw advances the instance's one Mersenne Twister, so a seed repeats its results only when
 * the calls come in the same order.
 */
#include "engine/core/random.h"

namespace engine {

Random::Random(uint64_t seed) : engine_(seed) {}
void Random::Seed(uint64_t seed) {
    engine_.seed(seed);
}

float Random::Value() {
    // 24 bits give every float step of [0, 1] including 1.
    constexpr uint64_t kSteps = 1u << 24;
    return static_cast<float>(engine_() % (kSteps + 1)) / static_cast<float>(kSteps);
}

float Random::Range(float a, float b) {
    return a + (b - a) * Value();
}

int Random::Range(int a, int b) {
    // An empty or reversed range returns a without advancing the engine.
    if (b <= a) return a;
    std::uniform_int_distribution<int> d(a, b - 1);
    return d(engine_);
}

Random& Random::Global() {
    static Random r;
    return r;
}

}  // namespace engine
