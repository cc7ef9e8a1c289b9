/*
 * Maps a value in a range to the fill's and handle's anchors, and a pointer position back to a
 * value. Setters and pointer input end in Set, which clamps, redraws and then notifies if the
 * value changed.
 */
#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/math.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

float Slider::Clamp(float v) const {
    // The range may run backwards, but std::clamp needs its limits in order.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = std::clamp(v, lo, hi);
    return wholeNumbers ? std::round(v) : v;
}

void Slider::SetRange(float min, float max) {
    minValue_ = min;
    maxValue_ = max;
    Set(value_, true);
}

float Slider::normalizedValue() const {
    // An empty range would divide by zero.
    if (maxValue_ == minValue_) return 0;
    return math::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float t) {
    SetValue(minValue_ + (maxValue_ - minValue_) * math::Clamp01(t));
}

void Slider::Set(float v, bool notify) {
    v = Clamp(v);
    if (v == value_) {
        // The value may be the same while its place in the range is not, as after SetRange.
        UpdateVisuals();
        return;
    }
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::UpdateVisuals() {
    float t = normalizedValue();
    if (RectTransform* f = fillRect.get()) {
        f->SetAnchorMin({0, f->anchorMin().y});
        f->SetAnchorMax({t, f->anchorMax().y});
    }
    if (RectTransform* h = handleRect.get()) h->SetAnchors({t, h->anchorMin().y}, {t, h->anchorMax().y});
}

void Slider::UpdateFromPointer(const PointerEventData& e) {
    // The track is the area the fill or the handle moves in: their parent.
    RectTransform* track = nullptr;
    // Fill's parent first, then the handle's, then the slider's own rectangle.
    if (RectTransform* f = fillRect.get()) track = f->parentRect();
    if (!track)
        if (RectTransform* h = handleRect.get()) track = h->parentRect();
    if (!track) track = dynamic_cast<RectTransform*>(&transform());
    if (!track) return;
    vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*track, e.position, local)) return;
    UiRect r = track->rect();
    if (r.width <= 0) return;
    // `r.x` is the left edge relative to the pivot: on a track 200 wide with pivot 0.5, a local x
    // of -50 gives (-50 + 100) / 200 = 0.25.
    SetNormalizedValue((local.x - r.x) / r.width);
}

void Slider::OnPointerDown(PointerEventData& e) {
    if (IsInteractable()) UpdateFromPointer(e);
}

void Slider::OnDrag(PointerEventData& e) {
    if (IsInteractable()) UpdateFromPointer(e);
}

}  // namespace engine
