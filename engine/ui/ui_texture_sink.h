#pragma once
#include <cstdint>

#include "engine/render/ui_draw_list.h"

namespace engine {

// Where the UI toolkit puts the textures it makes (the sprite atlas, rendered texts). Pixels are
// RGBA8, straight alpha, rows from the top of the image down; texture coordinate v = 0 is the first
// row. The application wires this to the renderer.
class UiTextureSink {
  public:
    virtual ~UiTextureSink() = default;
    virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba) = 0;
    virtual void UpdateTexture(TextureId id, int width, int height, const uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
};

}  // namespace engine
