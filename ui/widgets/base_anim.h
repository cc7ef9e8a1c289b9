#pragma once
#include <vector>

#include "engine/anim/animation_curve.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Scene;
}

namespace ui {

// Base of the components that drive one property of their own object from a curve. The clock is
// fixed-step time (the game time at which the latest physics step began), so values move only when a
// physics step has passed, although they are applied every frame in the engine's Animate stage.
// Nothing ends a run: past its last key the curve keeps answering its end value until Stop().
class BaseAnim : public engine::Component {
  public:
    engine::AnimationCurve Curve;
    bool PlayOnAwake = false;
    bool IsPlaying = false;

    virtual void Stop() { IsPlaying = false; }
    virtual void Play() { IsPlaying = true; }

    // At every switch-on, PlayOnAwake starts the member (each member says how).
    void OnEnable() override;
    void OnDisable() override;

    // One frame of every running member of `scene`.
    static void AdvanceAll(engine::Scene& scene);
    static float FixedNow();
    // Forgets every registered member (the world's teardown).
    static void ForgetAll() { Enabled().clear(); }

  protected:
    virtual void SwitchOn() {}
    virtual void DoingEffect() {}
    // The curve at the run's time, or false while the run's time (fixed-step time minus `startTime` minus
    // `delay`) is not past 0.
    bool CurveNow(float startTime, float delay, float& v) const;

  private:
    static std::vector<engine::Ref<BaseAnim>>& Enabled();
};

}  // namespace ui
