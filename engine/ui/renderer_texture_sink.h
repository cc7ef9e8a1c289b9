/*
 * Adapts the UI's texture interface to a renderer held by reference and not owned, so the renderer
 * must outlive the sink.
 */
#pragma once
#include "engine/ui/ui_texture_sink.h"

namespace engine {

// A forward declaration is enough for the reference kept here.
class Renderer;

// The UI's textures as renderer textures (linear filtering).
class RendererTextureSink : public UiTextureSink {
  public:
    explicit RendererTextureSink(Renderer& renderer) : renderer_(renderer) {}
    TextureId CreateTexture(int width, int height, const uint8_t* rgba) override;
    void UpdateTexture(TextureId id, int width, int height, const uint8_t* rgba) override;
    void DestroyTexture(TextureId id) override;

  private:
    Renderer& renderer_;
};

}  // namespace engine
