/*
 * Turns a fit mode into a layout request, then, when the layout pass calls back, into a size on
 * the rectangle.
 */
#include "engine/ui/content_size_fitter.h"

#include "engine/scene/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/layout_utility.h"

namespace engine {

void ContentSizeFitter::SetHorizontalFit(FitMode m) {
    if (m == horizontalFit) return;
    horizontalFit = m;
    SetDirty();
}

void ContentSizeFitter::SetVerticalFit(FitMode m) {
    if (m == verticalFit) return;
    verticalFit = m;
    SetDirty();
}

// Only marks the rectangle; the size changes later, in Fit. Without a RectTransform nothing is
// marked.
void ContentSizeFitter::SetDirty() {
    if (auto* r = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*r);
}

void ContentSizeFitter::Fit(int axis) {
    auto* r = dynamic_cast<RectTransform*>(&transform());
    if (!r) return;
    FitMode mode = axis == 0 ? horizontalFit : verticalFit;
    if (mode == FitMode::Unconstrained) return;
    float size = mode == FitMode::MinSize ? LayoutUtility::GetMinSize(*r, axis)
                                          : LayoutUtility::GetPreferredSize(*r, axis);
    // The cast relies on RectTransform::Axis numbering its axes as Fit does: 0 horizontal, 1
    // vertical.
    r->SetSizeWithCurrentAnchors(static_cast<RectTransform::Axis>(axis), size);
}

}  // namespace engine
