#pragma once
#include "engine/ui/image.h"

namespace ui {

// The engine's image under the widget library's own name.
class ImageExt : public engine::Image {};

}  // namespace ui
