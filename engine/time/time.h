#pragma once
#include <cstdint>

namespace engine {

class Clock;

// The engine's clocks, readable anywhere on the main thread.
// - game time: advances by the capped frame delta, stops while the application is paused, never scaled;
// - real time since start-up: read fresh from the clock at every query, runs through pauses;
// - fixed step: 0.02 s; fixedTime is the game time at the start of the latest step.
class Time {
  public:
    static constexpr float kFixedDeltaTime = 0.02f;
    static constexpr float kMaxDeltaTime = 0.1f;
    static constexpr int kMaxFixedStepsPerFrame = 5;
    // Due times are compared with this slack, so a float delay never misses its frame by rounding.
    static constexpr double kDueEpsilon = 1e-5;

    static float deltaTime() { return state_.inFixedStep ? kFixedDeltaTime : state_.deltaTime; }
    static float time() {
        return state_.inFixedStep ? static_cast<float>(state_.fixedTime) : static_cast<float>(state_.time);
    }
    static double timeAsDouble() { return state_.time; }
    static float fixedDeltaTime() { return kFixedDeltaTime; }
    static float fixedTime() { return static_cast<float>(state_.fixedTime); }
    static float unscaledDeltaTime() { return state_.deltaTime; }
    static float realtimeSinceStartup();
    static int64_t frameCount() { return state_.frameCount; }
    static bool inFixedTimeStep() { return state_.inFixedStep; }

    // Written by the engine's frame loop only.
    struct State {
        double time = 0;
        double fixedTime = 0;
        float deltaTime = 0;
        int64_t frameCount = 0;
        bool inFixedStep = false;
        Clock* realClock = nullptr;
    };
    static State& Mutable() { return state_; }

  private:
    static State state_;
};

}  // namespace engine
