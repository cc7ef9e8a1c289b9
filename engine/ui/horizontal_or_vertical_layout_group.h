#pragma once
#include "engine/ui/layout_group.h"

namespace engine {

// Children in one row or column: spacing between them, padding around, alignment of the run, and
// optionally sizes taken from the children's layout sizes (control) or stretched to fill (expand).
// Children whose size is not controlled keep their own size.
class HorizontalOrVerticalLayoutGroup : public LayoutGroup {
  public:
    float spacing() const { return spacing_; }
    void SetSpacing(float s);

    float spacing_ = 0;
    bool childControlWidth = false;
    bool childControlHeight = false;
    bool childForceExpandWidth = false;
    bool childForceExpandHeight = false;

  protected:
    void CalcAlongAxis(int axis, bool isVertical);
    void SetChildrenAlongAxis(int axis, bool isVertical);

  private:
    void GetChildSizes(RectTransform& child, int axis, bool control, bool expand, float& min, float& pref,
                       float& flex) const;
};

}  // namespace engine
