#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_event.h"

namespace engine {

// Moves its content inside a viewport by dragging, with inertia after release and an elastic (or
// clamped) return inside the bounds. Put a RectMask2D on the viewport to clip the content.
class ScrollRect : public Component,
                   public IInitializePotentialDragHandler,
                   public IBeginDragHandler,
                   public IDragHandler,
                   public IEndDragHandler {
  public:
    enum class MovementType { Unrestricted, Elastic, Clamped };

    Ref<RectTransform> content;
    Ref<RectTransform> viewport;  // none: the scroll rect's own rectangle
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    UiEvent<vec2> onValueChanged;

    vec2 velocity() const { return velocity_; }
    void SetVelocity(vec2 v) { velocity_ = v; }
    void StopMovement() { velocity_ = vec2(0); }
    bool dragging() const { return dragging_; }

    void OnInitializePotentialDrag(PointerEventData& e) override;
    void OnBeginDrag(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnEndDrag(PointerEventData& e) override;
    void LateUpdate() override;
    void OnDisable() override;

  private:
    RectTransform* viewRect() const;
    // Offset that would bring the content (moved by `delta`) back inside the view on each axis.
    vec2 CalculateOffset(vec2 delta) const;
    void SetContentAnchoredPosition(vec2 p);
    struct Bounds {
        vec2 min, max;
    };
    Bounds ContentBounds() const;

    vec2 pointerStart_{0}, contentStart_{0}, velocity_{0}, prevPosition_{0};
    bool dragging_ = false;
};

template <>
struct EnumNames<ScrollRect::MovementType> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {
            {"Unrestricted", 0}, {"Elastic", 1}, {"Clamped", 2}};
        return t;
    }
};

}  // namespace engine
