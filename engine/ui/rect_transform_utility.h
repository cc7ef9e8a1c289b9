#pragma once
#include "engine/core/math.h"

namespace engine {

class RectTransform;

// Conversions between logical screen pixels and UI rectangles (overlay canvases: world = pixels).
class RectTransformUtility {
  public:
    // The point of the rectangle's plane under `screenPoint`, in the rectangle's local space (origin
    // at its pivot). False when the plane is edge-on to the screen.
    static bool ScreenPointToLocalPointInRectangle(const RectTransform& rect, vec2 screenPoint,
                                                   vec2& localPoint);
    static bool RectangleContainsScreenPoint(const RectTransform& rect, vec2 screenPoint);
};

}  // namespace engine
