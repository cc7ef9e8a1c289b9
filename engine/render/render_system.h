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
    // Draws throwaway frames that use every shader and UI drawing state once, so that a backend which
    // builds its pipelines on first use (a software rasteriser compiles each state's code) does that
    // before those states are first shown. Nothing is presented; the next frame clears everything.
    // WarmUp does it all now; WarmUpOverFrames leaves the next frame to build only what it draws, and
    // does one step ahead of each frame after it until all are done.
    void WarmUp();
    void WarmUpOverFrames();
    bool warmingUp() const { return warmUpNext_ >= 0; }
    static int WarmUpStepCount();
    // Draws the submitted UI lists and closes the frame on the backend.
    void EndFrame() { backend_.EndFrame(); }
    // Adds DrawScene to the engine's Draw stage; returns the stage id.
    int AttachTo(Engine& engine);

    // The items one camera would draw, opaque first then transparent in drawing order (for tests).
    void CollectItems(const Camera& camera, std::vector<DrawItem>& opaque,
                      std::vector<DrawItem>& transparent);

  private:
    // The UI's states on a linear texture whose sides are powers of two (the sprite atlas) and on one
    // whose sides are not (a text): a software rasteriser builds separate code for each.
    static constexpr int kUiWarmUpSteps = 2;
    void WarmUpStep(int step);
    void WarmUpNextStep();
    Renderer& backend_;
    int warmUpNext_ = -1;    // the next step, or -1 when none is due
    int warmUpSkip_ = 0;     // frames to draw before the next step
    bool warmedUp_ = false;  // every warm-up step has been drawn
    bool releaseAfterWarmUp_ = false;
    uint64_t serial_;
    RenderSystem* previous_;
    std::vector<DrawItem> opaque_, transparent_;
    std::vector<Camera*> cameras_;
};

}  // namespace engine
