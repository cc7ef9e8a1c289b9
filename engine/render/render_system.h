#pragma once
#include <cstdint>
#include <vector>

#include "engine/render/renderer.h"

namespace engine {

class Camera;
class Engine;

// The scene side of drawing: each frame it gathers the enabled cameras (render-texture cameras first,
// then by depth), the MeshRenderers and particle systems each camera's culling mask lets through, splits
// opaque from transparent items (transparent by sorting order, then back to front) and hands them to the
// backend. One RenderSystem is current at a time (render textures and tools reach it that way).
class RenderSystem {
  public:
    explicit RenderSystem(Renderer& backend);
    ~RenderSystem();
    RenderSystem(const RenderSystem&) = delete;
    RenderSystem& operator=(const RenderSystem&) = delete;

    static RenderSystem* Current();
    Renderer& backend() { return backend_; }
    uint64_t serial() const { return serial_; }

    // BeginFrame on the backend with the Screen's current sizes, then every camera.
    void DrawScene();
    // Draws one throwaway frame that uses every shader and UI drawing state once, so that a backend which
    // builds its pipelines on first use (a software rasteriser compiles each state's code) does that
    // now, while start-up waits on other work, rather than in the first frames shown. Nothing is
    // presented; the next frame clears everything.
    void WarmUp();
    // Draws the submitted UI lists and closes the frame on the backend.
    void EndFrame() { backend_.EndFrame(); }
    // Adds DrawScene to the engine's Draw stage; returns the stage id.
    int AttachTo(Engine& engine);

    // The items one camera would draw, opaque first then transparent in drawing order (for tests).
    void CollectItems(const Camera& camera, std::vector<DrawItem>& opaque,
                      std::vector<DrawItem>& transparent);

  private:
    Renderer& backend_;
    uint64_t serial_;
    RenderSystem* previous_;
    std::vector<DrawItem> opaque_, transparent_;
    std::vector<Camera*> cameras_;
};

}  // namespace engine
