/*
 * Moves the content from two sides: drag events place it relative to where the press began, and
 * LateUpdate carries it on after release by spring or inertia. Both ask CalculateOffset how far
 * the content is out of bounds and write through SetContentAnchoredPosition. During a drag
 * LateUpdate also measures the velocity that the glide later starts from, so it needs
 * `prevPosition_` from the frame before.
 */
#include "engine/ui/scroll_rect.h"

#include <cmath>
#include <limits>

#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/rect_transform_utility.h"

namespace engine {

namespace {
// Resistance that grows with the pull and stays below `viewSize`: 100 past the edge of a 200 view
// gives (1 - 1 / 1.275) * 200, about 43. The sign follows the input.
float RubberDelta(float overStretching, float viewSize) {
    if (viewSize <= 0) return 0;
    return (1 - (1 / ((std::abs(overStretching) * 0.55f / viewSize) + 1))) * viewSize *
           (overStretching < 0 ? -1.0f : 1.0f);
}

// Critically damped spring towards `target` (the usual smooth-damp formula).
float SmoothDamp(float current, float target, float& velocity, float smoothTime, float dt) {
    smoothTime = std::max(0.0001f, smoothTime);
    float omega = 2.0f / smoothTime;
    float x = omega * dt;
    float e = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    float change = current - target;
    float temp = (velocity + omega * change) * dt;
    velocity = (velocity - omega * temp) * e;
    float out = target + (change + temp) * e;
    // True when the step has reached or passed the target from either side; it then lands on the
    // target with zero velocity instead of swinging past. `dt` must not be zero.
    if ((target - current > 0) == (out > target)) {
        out = target;
        velocity = (out - target) / dt;
    }
    return out;
}
}  // namespace

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport.get()) return v;
    return dynamic_cast<RectTransform*>(&transform());
}

// Bounds of the content's four corners in the view's local space, so the two need not share a
// parent. Zero bounds if either is absent.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    Bounds b{vec2(0), vec2(0)};
    if (!view || !c) return b;
    glm::mat4 toView = view->worldToLocal() * c->localToWorld();
    vec2 mn(std::numeric_limits<float>::max()), mx(-std::numeric_limits<float>::max());
    for (const vec3& p : c->GetLocalCorners()) {
        vec2 q(toView * vec4(p, 1));
        mn = glm::min(mn, q);
        mx = glm::max(mx, q);
    }
    // Content smaller than the view counts as view-sized, grown around its pivot.
    UiRect vr = view->rect();
    vec2 size = mx - mn, excess = vr.size() - size;
    vec2 pivot = c->pivot();
    for (int a = 0; a < 2; ++a)
        if (excess[a] > 0) {
            // With a view 300 high, content 100 high and pivot y 1, all 200 go below: the top edge
            // stays put and the content rests against the view's top.
            mn[a] -= excess[a] * pivot[a];
            mx[a] += excess[a] * (1 - pivot[a]);
        }
    b.min = mn;
    b.max = mx;
    return b;
}

// With a view from 0 to 300 and content from 20 to 620, a gap of 20 shows on the left and the
// result is -20. Gaps up to 0.001 count as none, so rounding does not keep the spring working.
vec2 ScrollRect::CalculateOffset(vec2 delta) const {
    vec2 offset(0);
    RectTransform* view = viewRect();
    if (!view || !content.get() || movementType == MovementType::Unrestricted) return offset;
    Bounds b = ContentBounds();
    UiRect vr = view->rect();
    vec2 vmin = vr.min(), vmax = vr.max();
    if (horizontal) {
        float mn = b.min.x + delta.x, mx = b.max.x + delta.x;
        float maxOffset = vmax.x - mx, minOffset = vmin.x - mn;
        if (minOffset < -0.001f)
            offset.x = minOffset;
        else if (maxOffset > 0.001f)
            offset.x = maxOffset;
    }
    if (vertical) {
        float mn = b.min.y + delta.y, mx = b.max.y + delta.y;
        float maxOffset = vmax.y - mx, minOffset = vmin.y - mn;
        if (maxOffset > 0.001f)
            offset.y = maxOffset;
        else if (minOffset < -0.001f)
            offset.y = minOffset;
    }
    return offset;
}

// A locked axis keeps its current value. Listeners hear of real changes, and receive the anchored
// position itself, not a 0 to 1 fraction.
void ScrollRect::SetContentAnchoredPosition(vec2 p) {
    RectTransform* c = content.get();
    if (!c) return;
    vec2 cur = c->anchoredPosition();
    if (!horizontal) p.x = cur.x;
    if (!vertical) p.y = cur.y;
    if (p != cur) {
        c->SetAnchoredPosition(p);
        onValueChanged.Invoke(p);
    }
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData&) {
    // A press stops a running glide, even if no drag follows.
    velocity_ = vec2(0);
}

void ScrollRect::OnBeginDrag(PointerEventData& e) {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!isActiveAndEnabled() || !view || !c) return;
    // From the press, so the content stays under the finger across the drag threshold.
    RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.pressPosition, pointerStart_);
    contentStart_ = c->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::OnDrag(PointerEventData& e) {
    RectTransform* view = viewRect();
    RectTransform* c = content.get();
    if (!dragging_ || !view || !c) return;
    vec2 local;
    if (!RectTransformUtility::ScreenPointToLocalPointInRectangle(*view, e.position, local)) return;
    // Measured from the start of the drag, not from the last event, so the rubber band's
    // shortening does not add up from event to event.
    vec2 position = contentStart_ + (local - pointerStart_);
    vec2 offset = CalculateOffset(position - c->anchoredPosition());
    // This puts the content exactly at the edge, which is final for Clamped. Elastic then gives
    // part of the overshoot back: pulled 100 too far in a 200 view, it stands about 43 past the
    // edge.
    position += offset;
    if (movementType == MovementType::Elastic) {
        UiRect vr = view->rect();
        if (offset.x != 0) position.x -= RubberDelta(offset.x, vr.width);
        if (offset.y != 0) position.y -= RubberDelta(offset.y, vr.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnEndDrag(PointerEventData&) {
    dragging_ = false;
}

void ScrollRect::OnDisable() {
    dragging_ = false;
    velocity_ = vec2(0);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content.get();
    if (!c) return;
    float dt = Time::deltaTime();
    // Both the spring and the velocity measurement divide by `dt`.
    if (dt <= 0) return;
    vec2 offset = CalculateOffset(vec2(0));
    if (!dragging_ && (offset != vec2(0) || velocity_ != vec2(0))) {
        vec2 position = c->anchoredPosition();
        for (int a = 0; a < 2; ++a) {
            // Out of bounds, the spring acts even with inertia off; it starts from the glide's
            // velocity, so the turn back is smooth.
            if (movementType == MovementType::Elastic && offset[a] != 0) {
                float speed = velocity_[a];
                position[a] = SmoothDamp(position[a], position[a] + offset[a], speed, elasticity, dt);
                if (std::abs(speed) < 1) speed = 0;
                velocity_[a] = speed;
            } else if (inertia) {
                // The rate is what remains after one second, whatever the frame rate: at 0.135 a
                // speed of 1000 drops to 135. Below 1 it is cut to zero so the glide ends.
                velocity_[a] *= std::pow(decelerationRate, dt);
                if (std::abs(velocity_[a]) < 1) velocity_[a] = 0;
                position[a] += velocity_[a] * dt;
            } else {
                velocity_[a] = 0;
            }
        }
        if (movementType == MovementType::Clamped)
            position += CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia) {
        vec2 newVelocity = (c->anchoredPosition() - prevPosition_) / dt;
        // Blends over several frames to even out jerky input: a 0.016 s frame counts for 16
        // percent, one of 0.1 s or more replaces the old value.
        velocity_ = glm::mix(velocity_, newVelocity, std::min(1.0f, dt * 10));
    }
    // Stored outside drags too, so the first dragged frame measures from a current position.
    prevPosition_ = c->anchoredPosition();
}

}  // namespace engine
