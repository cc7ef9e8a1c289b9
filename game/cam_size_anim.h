#pragma once
#include "engine/anim/animation_curve.h"
#include "engine/scene/component.h"

namespace game {

// Narrows (Show) or widens (Hide) an orthographic camera along a curve evaluated at the elapsed real
// seconds.
class CamSizeAnim : public engine::Component {
  public:
    enum class State { None = 0, Showing = 1, Hiding = 2 };

    engine::AnimationCurve ShowCurve;
    engine::AnimationCurve HideCurve;
    float ShowDuration = 0.2f;
    float HideDuration = 0.2f;
    float SizeLow = 5.0f;
    float SizeHigh = 8.0f;
    State mState = State::None;
    float mStartTime = 0;
    float mStartSize = 0;

    void Show();
    void Hide();
    void Update() override;

  private:
    void begin(State s);
};

}  // namespace game
