#pragma once
#include "engine/ui/rect_transform.h"

namespace engine {

// Layout sizes of a node: the largest answer among the enabled layout elements of its object.
class LayoutUtility {
  public:
    static float GetMinSize(const RectTransform& rect, int axis);
    static float GetPreferredSize(const RectTransform& rect, int axis);  // never below the minimum
    static float GetFlexibleSize(const RectTransform& rect, int axis);
};

}  // namespace engine
