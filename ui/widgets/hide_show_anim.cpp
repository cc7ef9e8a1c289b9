/*
 * Moves a rectangle sideways between a shown and a hidden state. Hide and Show only stamp the time
 * and set the state; Update then slides with the matching curve until the duration is over.
 */
#include "ui/widgets/hide_show_anim.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform.h"

namespace ui {

void HideShowAnim::Start() {
    CurState = State::Shown;
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!rect) {
        engine::Log::Error("HideShowAnim on '", name(), "': the object has no RectTransform; it stays still");
        return;
    }
    HomePos = rect->anchoredPosition();
    started_ = true;
}

void HideShowAnim::Hide() {
    // Only a finished hide is turned away; a call during the slide restarts its clock.
    if (!started_ || CurState == State::Hiden) return;
    StartTime = engine::Time::realtimeSinceStartup();
    CurState = State::Hiding;
}

void HideShowAnim::Show() {
    if (!started_ || CurState == State::Shown) return;
    StartTime = engine::Time::realtimeSinceStartup();
    CurState = State::Showing;
}

void HideShowAnim::Update() {
    if (CurState == State::Hiding)
        Slide(HideCurve, HideDuration, State::Hiden);
    else if (CurState == State::Showing)
        Slide(ShowCurve, ShowDuration, State::Shown);
}

void HideShowAnim::Slide(const engine::AnimationCurve& curve, float duration, State end) {
    // The unchecked cast relies on started_: without a RectTransform, Start leaves it false and
    // neither slide can begin.
    auto* rect = static_cast<engine::RectTransform*>(&transform());
    float elapsed = engine::Time::realtimeSinceStartup() - StartTime;
    engine::vec2 p = rect->anchoredPosition();
    // The offset is from the home position, not the current one, so steps don't add up: home 100,
    // curve 0.5 and factor 300 give 250.
    p.x = HomePos.x + curve.Evaluate(elapsed) * ScaleFactor;
    rect->SetAnchoredPosition(p);
    if (elapsed > duration) CurState = end;
}

}  // namespace ui
