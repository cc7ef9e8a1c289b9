/*
 * Turns linear progress into eased progress; Evaluate clamps its input, while OutBounce relies on
 * getting 0..1.
 */
#include "engine/tween/easing.h"

#include <algorithm>

namespace engine {

float Easing::OutBounce(float t) {
    const float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) {
        // Centres the arc on its lowest point, 0.75 at t = 1.5/2.75; at 2/2.75 it is back at 1.
        t -= 1.5f / d;
        return n * t * t + 0.75f;
    }
    if (t < 2.5f / d) {
        t -= 2.25f / d;
        return n * t * t + 0.9375f;
    }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float Easing::Evaluate(Ease ease, float t) {
    t = std::clamp(t, 0.0f, 1.0f);
    switch (ease) {
        case Ease::Linear:
            return t;
        case Ease::InBounce:
            return 1 - OutBounce(1 - t);
        case Ease::OutBounce:
            return OutBounce(t);
    }
    return t;
}

}  // namespace engine
