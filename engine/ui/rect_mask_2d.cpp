/*
 * Counts a pointer hit as valid inside the object's own rectangle, or anywhere if its transform is
 * no RectTransform; switching the mask on or off bumps the UI version.
 */
#include "engine/ui/rect_mask_2d.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_version.h"

namespace engine {

bool RectMask2D::IsRaycastLocationValid(vec2 screenPoint) const {
    auto* r = dynamic_cast<RectTransform*>(&transform());
    return !r || RectTransformUtility::RectangleContainsScreenPoint(*r, screenPoint);
}

void RectMask2D::OnEnable() {
    UiVersion::Bump();
}
void RectMask2D::OnDisable() {
    UiVersion::Bump();
}

}  // namespace engine
