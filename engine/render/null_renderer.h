#pragma once
#include <unordered_map>

#include "engine/render/renderer.h"

namespace engine {

// Draws nothing and keeps the same bookkeeping as the GL backend: texture ids and sizes, per-frame
// counts of cameras, items, batches and UI commands. Used by --headless and the tests.
class NullRenderer : public Renderer {
  public:
    const char* backendName() const override { return "null"; }
    TextureId CreateTexture(int width, int height, const uint8_t* rgba, bool linearFilter) override;
    void UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) override;
    void DestroyTexture(TextureId id) override;
    TextureId CreateRenderTexture(int width, int height, bool depth) override;
    glm::ivec2 TextureSize(TextureId id) const override;
    bool IsRenderTexture(TextureId id) const override;
    void BeginFrame(glm::ivec2 drawable, ScreenViewport screen, glm::ivec2 logical) override;
    void SetLight(const LightSetup& light) override { light_ = light; }
    void DrawCamera(const CameraView& camera, std::span<const DrawItem> opaque,
                    std::span<const DrawItem> transparent) override;
    void SubmitUi(const UiDrawList& list) override;
    void EndFrame() override;
    std::vector<uint8_t> ReadScreen(glm::ivec2& size) override;

    size_t liveTextures() const { return textures_.size(); }
    // The cameras of the latest frame, as submitted.
    const std::vector<CameraView>& lastCameras() const { return lastCameras_; }

  private:
    struct Tex {
        int width, height;
        bool renderTarget;
    };
    std::unordered_map<TextureId, Tex> textures_;
    TextureId nextId_ = 1;
    LightSetup light_;
    std::vector<CameraView> cameras_, lastCameras_;
};

}  // namespace engine
