/*
 * Forwards the UI's texture calls to the renderer; an update starts at offset 0, 0, so its width
 * and height count from the texture's corner.
 */
#include "engine/ui/renderer_texture_sink.h"

#include "engine/render/renderer.h"

namespace engine {

TextureId RendererTextureSink::CreateTexture(int width, int height, const uint8_t* rgba) {
    return renderer_.CreateTexture(width, height, rgba, true);
}

void RendererTextureSink::UpdateTexture(TextureId id, int width, int height, const uint8_t* rgba) {
    renderer_.UpdateTexture(id, 0, 0, width, height, rgba);
}

void RendererTextureSink::DestroyTexture(TextureId id) {
    renderer_.DestroyTexture(id);
}

}  // namespace engine
