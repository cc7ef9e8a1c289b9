#pragma once

namespace engine {

// The easings of the tweening facility. Bounce follows the standard piecewise-quadratic curve
// (four arcs, coefficient 7.5625, breaks at 1/2.75, 2/2.75 and 2.5/2.75); InBounce(t) = 1 - OutBounce(1 - t).
enum class Ease { Linear, InBounce, OutBounce };

class Easing {
  public:
    static float Evaluate(Ease ease, float t);  // t in 0..1
    static float OutBounce(float t);
};

}  // namespace engine
