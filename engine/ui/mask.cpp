#include "engine/ui/mask.h"

#include "engine/ui/rect_transform.h"
#include "engine/ui/rect_transform_utility.h"
#include "engine/ui/ui_version.h"

namespace engine {

void Mask::SetShowMaskGraphic(bool v) {
    showMaskGraphic_ = v;
    UiVersion::Bump();
}

bool Mask::IsRaycastLocationValid(vec2 screenPoint) const {
    auto* r = dynamic_cast<RectTransform*>(&transform());
    return !r || RectTransformUtility::RectangleContainsScreenPoint(*r, screenPoint);
}

void Mask::OnEnable() {
    UiVersion::Bump();
}
void Mask::OnDisable() {
    UiVersion::Bump();
}

}  // namespace engine
