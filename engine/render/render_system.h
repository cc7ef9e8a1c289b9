#pragma once
#include <cstdint>
#include <functional>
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
    // A step draws one pipeline, those of a level's first frame first. WarmUp draws every step not
    // drawn yet, now; WarmUpWhile draws them one at a time while `keepGoing` holds (for an owner that
    // would otherwise wait); WarmUpOverFrames leaves the next frame to build only what it draws, and
    // draws one step ahead of each frame after it until all are done.
    void WarmUp();
    void WarmUpWhile(const std::function<bool()>& keepGoing);
    void WarmUpOverFrames();
    bool warmingUp() const { return warmUpNext_ >= 0; }
    // Every step has been drawn.
    bool warmedUp() const { return warmedUp_; }
    static int WarmUpStepCount();
    // Draws the submitted UI lists and closes the frame on the backend.
    void EndFrame() { backend_.EndFrame(); }
    // Adds DrawScene to the engine's Draw stage; returns the stage id.
    int AttachTo(Engine& engine);

    // The items one camera would draw, opaque first then transparent in drawing order (for tests).
    void CollectItems(const Camera& camera, std::vector<DrawItem>& opaque,
                      std::vector<DrawItem>& transparent);

  private:
    // What one warm-up step draws: shader `shader` on a box, or (shader -1) a UI state on a texture
    // whose sides are powers of two or not (a software rasteriser builds separate code for each).
    struct WarmUpDraw {
        int shader = -1;
        bool textured = false;
        bool blended = false;
        bool uiPowerOfTwo = false;
        UiStencil stencil = UiStencil::None;
        bool colorWrite = true;
        bool operator==(const WarmUpDraw&) const = default;
    };
    static const std::vector<WarmUpDraw>& WarmUpDraws();
    void WarmUpStep(int step);
    void WarmUpNextStep();
    bool StepDone(int step) const;
    Renderer& backend_;
    int warmUpNext_ = -1;           // the next step, or -1 when none is due
    int warmUpSkip_ = 0;            // frames to draw before the next step
    bool warmedUp_ = false;         // every warm-up step has been drawn
    std::vector<bool> warmUpDone_;  // by step, once one has been drawn
    bool releaseAfterWarmUp_ = false;
    uint64_t serial_;
    RenderSystem* previous_;
    std::vector<DrawItem> opaque_, transparent_;
    std::vector<Camera*> cameras_;
};

}  // namespace engine
