#pragma once
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/math.h"
#include "engine/render/ui_draw_list.h"

namespace engine {

class Mesh;
class Material;

// Where the logical screen lies inside the drawable (letterboxing), in drawable pixels, origin
// bottom-left. Logical pixels map linearly onto this rectangle.
struct ScreenViewport {
    int x = 0, y = 0, width = 0, height = 0;
};

// One mesh drawn with one material at a world matrix. Built by RenderSystem for each camera.
struct DrawItem {
    const Mesh* mesh = nullptr;
    int submesh = 0;
    const Material* material = nullptr;
    glm::mat4 model{1.0f};
    Color color{1.0f};  // the material's effective colour (camouflage applied)
    int sortingOrder = 0;
    float distance = 0;  // from the camera, for back-to-front order of transparent items
};

enum class CameraClear : uint8_t { SolidColor, Depth, Nothing };

// What a camera hands the backend: its matrices, clear, target and full-screen pass.
struct CameraView {
    glm::mat4 view{1.0f};
    glm::mat4 projection{1.0f};
    vec3 position{0.0f};
    CameraClear clear = CameraClear::SolidColor;
    Color background{0, 0, 0, 1};
    TextureId target = 0;                    // a render texture, or 0 for the screen
    bool depthTexture = false;               // the pass material can read `_CameraDepthTexture`
    const Material* postMaterial = nullptr;  // full-screen pass of the camera image, or none
    bool postPass = false;                   // copy through a pass even without a material
};

// The one directional light and the ambient term of the flat-shaded look.
struct LightSetup {
    vec3 direction = glm::normalize(vec3(0.5f, -0.8f, 0.35f));  // the way the light travels
    vec3 color{0.60f, 0.56f, 0.49f};  // warm; ambient + color stays near 1 on faces lit head-on
    vec3 ambient{0.42f, 0.44f, 0.50f};
};

struct RenderStats {
    int cameras = 0;
    int items = 0;      // draw items submitted
    int drawCalls = 0;  // backend draw calls (instanced batches count once)
    int uiCommands = 0;
    int uiVertices = 0;
};

// A drawing backend. Main thread only. Texture contract (shared with the UI toolkit):
//  - pixels are RGBA8, rows in memory order; texel (u, v) = (0, 0) is the first pixel of the first row;
//  - TextureId 0 always samples white; ids are never reused while the renderer lives;
//  - a render texture is a TextureId too (usable by UI raw images); its v = 0 is the bottom of the image.
// A frame: BeginFrame, DrawCamera for each camera (render-texture cameras first), SubmitUi for each
// UI list in draw order, EndFrame (the UI lists are drawn there, after every camera, over the screen).
class Renderer {
  public:
    virtual ~Renderer() = default;
    virtual const char* backendName() const = 0;

    virtual TextureId CreateTexture(int width, int height, const uint8_t* rgba, bool linearFilter) = 0;
    // Replaces a rectangle of a texture made by CreateTexture. Out-of-bounds rectangles are refused with
    // an error log.
    virtual void UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId id) = 0;
    virtual TextureId CreateRenderTexture(int width, int height, bool depth) = 0;
    // Size of a texture or render texture; (0, 0) for unknown ids.
    virtual glm::ivec2 TextureSize(TextureId id) const = 0;
    virtual bool IsRenderTexture(TextureId id) const = 0;

    // `drawable` is the whole back buffer; `screen` the letterboxed logical screen inside it;
    // `logical` the logical resolution (UI coordinates).
    virtual void BeginFrame(glm::ivec2 drawable, ScreenViewport screen, glm::ivec2 logical) = 0;
    virtual void SetLight(const LightSetup& light) = 0;
    // `opaque` in any order (the backend batches); `transparent` already sorted back to front.
    virtual void DrawCamera(const CameraView& camera, std::span<const DrawItem> opaque,
                            std::span<const DrawItem> transparent) = 0;
    // The list is copied; it is drawn in EndFrame in submission order, in logical pixels.
    virtual void SubmitUi(const UiDrawList& list) = 0;
    virtual void EndFrame() = 0;
    // Gives back the memory the backend's pipeline building left resident, once a batch of pipelines
    // is built; drawing goes on unchanged.
    virtual void ReleaseBuildMemory() {}

    // The back buffer's logical screen as RGBA8 rows, top row first (for PNG output). Empty if the
    // backend draws nothing.
    virtual std::vector<uint8_t> ReadScreen(glm::ivec2& size) = 0;

    const RenderStats& lastFrameStats() const { return lastStats_; }

  protected:
    RenderStats stats_;
    RenderStats lastStats_;
};

}  // namespace engine
