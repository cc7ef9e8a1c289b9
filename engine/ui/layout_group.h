#pragma once
#include <vector>

#include "engine/scene/component.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text_anchor.h"

namespace engine {

struct RectOffset {
    int left = 0, right = 0, top = 0, bottom = 0;
    int horizontal() const { return left + right; }
    int vertical() const { return top + bottom; }
    friend bool operator==(const RectOffset&, const RectOffset&) = default;
};

template <>
struct FieldTraits<RectOffset> {
    // [left, right, top, bottom] or {"left": .., "right": .., "top": .., "bottom": ..}
    static Status Parse(const nlohmann::json& j, RectOffset& out, FieldContext&);
};

// Base of the groups that place their active children. Switching the group off freezes the children
// where it last put them.
class LayoutGroup : public Component, public ILayoutElement, public ILayoutGroup {
  public:
    RectOffset padding() const { return padding_; }
    void SetPadding(RectOffset p);
    TextAnchor childAlignment() const { return childAlignment_; }
    void SetChildAlignment(TextAnchor a);

    void CalculateLayoutInputHorizontal() override;
    float minWidth() const override { return totalMin_[0]; }
    float preferredWidth() const override { return totalPreferred_[0]; }
    float flexibleWidth() const override { return totalFlexible_[0]; }
    float minHeight() const override { return totalMin_[1]; }
    float preferredHeight() const override { return totalPreferred_[1]; }
    float flexibleHeight() const override { return totalFlexible_[1]; }

    void OnEnable() override;
    void OnDisable() override;
    RectTransform* rectTransform() const;
    const std::vector<RectTransform*>& rectChildren() const { return rectChildren_; }

    RectOffset padding_;
    TextAnchor childAlignment_ = TextAnchor::UpperLeft;

  protected:
    void SetDirty();
    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places a child from the parent's left (axis 0) or top (axis 1) edge; size < 0 keeps its size.
    void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size = -1) const;
    float totalMin_[2] = {0, 0}, totalPreferred_[2] = {0, 0}, totalFlexible_[2] = {0, 0};
    std::vector<RectTransform*> rectChildren_;  // gathered for one rebuild only
};

}  // namespace engine
