#pragma once
#include "engine/ui/graphic.h"

namespace engine {

// A texture (a render texture's colour, say) drawn over the rectangle with a uv rectangle.
class RawImage : public Graphic {
  public:
    TextureId texture() const override { return texture_; }
    // Render textures have v = 0 at the bottom of the image; they are drawn the right way up.
    void SetTexture(TextureId id, bool renderTexture = false);
    vec4 uvRect() const { return uvRect_; }  // u, v, width, height; v = 0 is the texture's first row
    void SetUvRect(vec4 r);
    void Populate(UiMesh& mesh) const override;

    TextureId texture_ = 0;
    bool renderTexture_ = false;
    vec4 uvRect_{0, 0, 1, 1};
};

}  // namespace engine
