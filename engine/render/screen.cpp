/*
 * Keeps one shared logical size and drawable size, plus the letterbox rectangle derived from them.
 * Both setters recompute that rectangle through Fit, so their order does not matter, and
 * WindowToLogical inverts it.
 */
#include "engine/render/screen.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"

namespace engine {

glm::ivec2 Screen::logical_{1080, 1920};
glm::ivec2 Screen::drawable_{1080, 1920};
ScreenViewport Screen::viewport_{0, 0, 1080, 1920};

void Screen::SetLogicalSize(glm::ivec2 size) {
    if (size.x <= 0 || size.y <= 0) {
        Log::Error("Screen: logical size ", size.x, "x", size.y, " refused");
        return;
    }
    logical_ = size;
    viewport_ = Fit(logical_, drawable_);
}

void Screen::SetDrawableSize(glm::ivec2 drawable) {
    drawable_ = glm::max(drawable, glm::ivec2(1));
    viewport_ = Fit(logical_, drawable_);
}

ScreenViewport Screen::Fit(glm::ivec2 logical, glm::ivec2 drawable) {
    if (logical.x <= 0 || logical.y <= 0 || drawable.x <= 0 || drawable.y <= 0)
        return {0, 0, drawable.x, drawable.y};
    // The smaller ratio lets both axes fit. Logical 1080 x 1920 in a 1920 x 1080 drawable gives
    // scale 0.5625, so w is 607.5 rounded to 608, h is 1080, and x is (1920 - 608) / 2 = 656.
    double scale =
        std::min(static_cast<double>(drawable.x) / logical.x, static_cast<double>(drawable.y) / logical.y);
    int w = std::max(1, static_cast<int>(std::lround(logical.x * scale)));
    int h = std::max(1, static_cast<int>(std::lround(logical.y * scale)));
    return {(drawable.x - w) / 2, (drawable.y - h) / 2, w, h};
}

vec2 Screen::WindowToLogical(vec2 windowPos, glm::ivec2 windowSize) {
    if (windowSize.x <= 0 || windowSize.y <= 0) return vec2(0);
    // Scale the window position into drawable pixels (HiDPI), flip y, then undo the letterbox.
    vec2 d(windowPos.x * drawable_.x / windowSize.x,
           (windowSize.y - windowPos.y) * drawable_.y / windowSize.y);
    const ScreenViewport& v = viewport_;
    // Nothing is clamped: a position over the bars comes out below 0 or beyond the logical size.
    return vec2((d.x - v.x) * logical_.x / std::max(1, v.width),
                (d.y - v.y) * logical_.y / std::max(1, v.height));
}

}  // namespace engine
