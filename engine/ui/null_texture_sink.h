#pragma once
#include "engine/ui/ui_texture_sink.h"

namespace engine {

// Hands out ids and keeps nothing: headless runs and tests.
class NullTextureSink : public UiTextureSink {
  public:
    TextureId CreateTexture(int, int, const uint8_t*) override { return next_++; }
    void UpdateTexture(TextureId, int, int, const uint8_t*) override {}
    void DestroyTexture(TextureId) override {}

  private:
    TextureId next_ = 1;
};

}  // namespace engine
