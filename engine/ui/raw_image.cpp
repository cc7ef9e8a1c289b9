#include "engine/ui/raw_image.h"

#include <utility>

#include "engine/ui/rect_transform.h"

namespace engine {

void RawImage::SetTexture(TextureId id, bool renderTexture) {
    texture_ = id;
    renderTexture_ = renderTexture;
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
    vec2 uv0(uvRect_.x, uvRect_.y), uv1(uvRect_.x + uvRect_.z, uvRect_.y + uvRect_.w);
    if (renderTexture_) std::swap(uv0.y, uv1.y);
    mesh.Quad(rc.min(), rc.max(), uv0, uv1, color_);
}

}  // namespace engine
