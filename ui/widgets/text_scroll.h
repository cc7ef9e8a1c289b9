#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"

namespace ui {

// A marquee for a text wider than its window (`ParentMask`): the text and a copy of it run left at
// Speed units per second a quarter window apart; when the text has left, the two swap and wait 0.5 s.
// A text that fits stands still at x 0 with the copy hidden. A changed text is measured again 0.01 s
// later.
class TextScroll : public engine::Component {
  public:
    static constexpr float kFirstMeasureDelay = 0.1f;
    static constexpr float kRemeasureDelay = 0.01f;
    static constexpr float kRestDelay = 0.5f;
    static constexpr float kGapOfWindow = 0.25f;

    engine::Ref<engine::RectTransform> ParentMask;
    float Speed = 100;

    void Awake() override;
    void Start() override;
    void LateUpdate() override;

    void resetPos();
    void rescroll();
    void startScroll() { scrolling_ = true; }
    void init() {}

    bool scrolling() const { return scrolling_; }
    engine::RectTransform* clone() const { return clone_.get(); }

  private:
    engine::RectTransform* Self() const;
    std::string text_;
    engine::Ref<engine::RectTransform> clone_;
    bool scrolling_ = false;
};

}  // namespace ui
