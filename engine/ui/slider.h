#pragma once
#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A value between min and max, shown by a fill rectangle (its right edge) and a handle; pressing or
// dragging along the track sets it. onValueChanged reports each change.
class Slider : public Selectable,
               public IPointerDownHandler,
               public IDragHandler,
               public IInitializePotentialDragHandler {
  public:
    float value() const { return value_; }
    void SetValue(float v) { Set(v, true); }
    void SetValueWithoutNotify(float v) { Set(v, false); }
    float minValue() const { return minValue_; }
    float maxValue() const { return maxValue_; }
    void SetRange(float min, float max);
    float normalizedValue() const;
    void SetNormalizedValue(float t);

    UiEvent<float> onValueChanged;
    void OnPointerDown(PointerEventData& e) override;
    void OnDrag(PointerEventData& e) override;
    void OnInitializePotentialDrag(PointerEventData&) override {}
    void Awake() override { UpdateVisuals(); }

    float value_ = 0;
    float minValue_ = 0;
    float maxValue_ = 1;
    bool wholeNumbers = false;
    Ref<RectTransform> fillRect;
    Ref<RectTransform> handleRect;

  private:
    void Set(float v, bool notify);
    void UpdateFromPointer(const PointerEventData& e);
    void UpdateVisuals();
    float Clamp(float v) const;
};

}  // namespace engine
