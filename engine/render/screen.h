#pragma once
#include "engine/core/math.h"
#include "engine/render/renderer.h"

namespace engine {

// The logical screen: a portrait coordinate system (1080 x 1920 by default) fitted into the window with
// letterboxing. Positions are logical pixels, origin bottom-left, y up. The platform sets it each frame.
class Screen {
  public:
    static int width() { return logical_.x; }
    static int height() { return logical_.y; }
    static glm::ivec2 logicalSize() { return logical_; }
    static glm::ivec2 drawableSize() { return drawable_; }
    static const ScreenViewport& viewport() { return viewport_; }

    static void SetLogicalSize(glm::ivec2 size);
    // Fits the logical screen into a drawable of this size (centred, aspect kept, bars elsewhere).
    static void SetDrawableSize(glm::ivec2 drawable);
    static ScreenViewport Fit(glm::ivec2 logical, glm::ivec2 drawable);
    // A window position (pixels, origin top-left, y down, in the window's own units) to logical pixels.
    // `windowSize` is the window's size in the same units as the position.
    static vec2 WindowToLogical(vec2 windowPos, glm::ivec2 windowSize);

  private:
    static glm::ivec2 logical_;
    static glm::ivec2 drawable_;
    static ScreenViewport viewport_;
};

}  // namespace engine
