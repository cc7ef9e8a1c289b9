#pragma once
#include "engine/anim/animation_curve.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ui {

// Slides its rectangle along x, on real time: hiding moves x to HomePos.x + HideCurve(elapsed) *
// ScaleFactor until HideDuration has passed, showing the same with ShowCurve and ShowDuration. The home
// position is taken on the first frame; a Hide or Show asked before then is dropped.
class HideShowAnim : public engine::Component {
  public:
    enum class State { Shown = 0, Hiding = 1, Hiden = 2, Showing = 3 };

    engine::AnimationCurve ShowCurve;
    engine::AnimationCurve HideCurve;
    float ShowDuration = 1.0f;
    float HideDuration = 1.0f;
    float ScaleFactor = 300;

    void Hide();
    void Show();
    State state() const { return CurState; }

    void Start() override;
    void Update() override;

  private:
    void Slide(const engine::AnimationCurve& curve, float duration, State end);
    State CurState = State::Shown;
    float StartTime = 0;
    engine::vec2 HomePos{0, 0};
    bool started_ = false;
};

}  // namespace ui
