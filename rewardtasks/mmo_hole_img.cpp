#include "rewardtasks/mmo_hole_img.h"

namespace rewardtasks {

void MMOHoleImg::StencilFor(int depth, engine::UiStencil& mode, uint8_t& ref) const {
    // The engine's stencil holds the nesting depth inside nested masks, so "inside every enclosing
    // mask" is the value `depth`, and the overlay draws where the value differs.
    mode = engine::UiStencil::TestNotEqual;
    ref = static_cast<uint8_t>(depth);
}

}  // namespace rewardtasks
