#pragma once
#include "engine/core/math.h"

namespace engine {

// One pointer event in logical pixels (origin bottom-left, y up). Mouse button 0 is pointer 0; touches
// take ids from 1.
struct PointerEvent {
    enum class Type { Down, Drag, Up };
    Type type = Type::Down;
    int pointerId = 0;
    vec2 position{0};
    vec2 delta{0};  // since the previous event of this pointer
};

}  // namespace engine
