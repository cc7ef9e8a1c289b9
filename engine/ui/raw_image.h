#pragma once
#include "engine/ui/graphic.h"

namespace engine {

// A texture (a render texture's colour, say) drawn over the rectangle with a uv rectangle.
class RawImage : public Graphic {
public:
    TextureId texture() const override { return texture_; }
    void SetTexture(TextureId id);
    vec4 uvRect() const { return uvRect_; }  // u, v, width, height; v = 0 is the texture's first row
    void SetUvRect(vec4 r);
    void Populate(UiMesh& mesh) const override;

    TextureId texture_ = 0;
    vec4 uvRect_{0, 0, 1, 1};
};

}  // namespace engine
