#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/horizontal_layout_group.h"

namespace ui {

// An endless horizontal carousel: each request moves the row one item width at Speed units per
// second, and the end item wraps round to the other end so that the row never runs out.
class CircleScroll : public engine::Component {
  public:
    engine::Ref<engine::HorizontalLayoutGroup> Content;
    float Speed = 1500;

    void Awake() override;
    void Update() override;

    // Starts a move one item to the left (true), unless a move is running (false, nothing changes).
    bool ToNext();
    // The same to the right.
    bool ToPre();
    void SetIndex(int i);

    float itemWidth() const { return width_; }
    bool moving() const { return pre_ || next_; }

  private:
    engine::RectTransform* ContentRect() const;
    void Wrap(engine::RectTransform& content);
    void Move(engine::RectTransform& content);
    std::vector<engine::Ref<engine::RectTransform>> items_;
    float width_ = 0;
    bool pre_ = false;
    bool next_ = false;
    float travelled_ = 0;
};

}  // namespace ui
