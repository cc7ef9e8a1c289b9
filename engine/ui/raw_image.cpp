#include "engine/ui/raw_image.h"

#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::SetTexture(TextureId id) {
    texture_ = id;
    SetVerticesDirty();
}

void RawImage::SetUvRect(vec4 r) {
    uvRect_ = r;
    SetVerticesDirty();
}

void RawImage::Populate(UiMesh& mesh) const {
    RectTransform* r = rectTransform();
    if (!r) return;
    UiRect rc = r->rect();
    mesh.Quad(rc.min(), rc.max(), {uvRect_.x, uvRect_.y}, {uvRect_.x + uvRect_.z, uvRect_.y + uvRect_.w}, color_);
}

}  // namespace engine
