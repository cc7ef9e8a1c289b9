#pragma once
#include "engine/core/math.h"
#include "engine/ui/pointer_event_data.h"

namespace ui {

// A pointer event as the listeners receive it, in logical pixels. Until engine/ui's event system
// exists its handlers call the listeners with this.
struct PointerEventData {
    engine::vec2 position{0};
    engine::vec2 delta{0};
};

inline PointerEventData ToListenerEvent(const engine::PointerEventData& e) {
    return {e.position, e.delta};
}

}  // namespace ui
