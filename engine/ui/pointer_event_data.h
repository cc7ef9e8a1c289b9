#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace engine {

// One pointer as the event system tracks it; handlers receive it. Positions are logical pixels.
struct PointerEventData {
    int pointerId = 0;
    vec2 position{0};
    vec2 delta{0};
    vec2 pressPosition{0};
    Ref<GameObject> pointerEnter;     // the object under the pointer (deepest hit)
    Ref<GameObject> pointerPress;     // the handler that took the press
    Ref<GameObject> rawPointerPress;  // the object hit at the press
    Ref<GameObject> pointerDrag;      // the drag handler of the press
    Ref<GameObject> currentHit;       // the object hit by the latest raycast
    bool eligibleForClick = false;
    bool dragging = false;
    bool pressed = false;
};

}  // namespace engine
