#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"

namespace ui {

// A horizontal pager on its own rectangle: a swipe of more than `offset` pixels turns one page at
// `speed` units per second, and the row snaps to the page at the end of the turn.
class CircleScroll2 : public engine::Component,
                      public engine::IPointerDownHandler,
                      public engine::IPointerUpHandler {
  public:
    float offset = 2;
    float speed = 500;

    void Awake() override;
    void Update() override;
    void OnPointerDown(engine::PointerEventData& e) override;
    void OnPointerUp(engine::PointerEventData& e) override;

    int page() const { return page_; }
    int lastPage() const { return last_; }
    bool moving() const { return back_ || forward_; }

  private:
    void Swipe();
    engine::Ref<engine::RectTransform> rect_;
    float downX_ = 0;
    float upX_ = 0;
    bool back_ = false;
    bool forward_ = false;
    int page_ = 0;
    float travelled_ = 0;
    float pageWidth_ = 0;
    int last_ = -1;
    std::vector<engine::Ref<engine::RectTransform>> pages_;
};

}  // namespace ui
