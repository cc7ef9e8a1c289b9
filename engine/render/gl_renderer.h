#pragma once
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

// OpenGL ES 3.0 backend (through libepoxy). Needs a current GL context for its whole life.
// Opaque items are grouped by program, texture, mesh and state and drawn instanced (one instance buffer
// upload per camera); transparent items keep their order, with neighbours of one kind merged. UI lists
// are drawn in EndFrame over the letterboxed screen.
class GlRenderer : public Renderer {
  public:
    GlRenderer();
    ~GlRenderer() override;
    // False (with an error log) when a shader failed to build.
    bool ok() const { return ok_; }

    const char* backendName() const override { return "gles3"; }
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
    void ReleaseBuildMemory() override;
    std::vector<uint8_t> ReadScreen(glm::ivec2& size) override;

  private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
    bool ok_ = false;
    LightSetup light_;
};

}  // namespace engine
