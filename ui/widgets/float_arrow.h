#pragma once
#include "engine/scene/component.h"

namespace ui {

// A marker component with no behaviour of its own.
class FloatArrow : public engine::Component {};

}  // namespace ui
