/*
 * Answers renderer calls with bookkeeping alone. Plain textures and render targets share one map
 * and one id counter, and id 0 stands for failure. Within a frame, BeginFrame resets the counts,
 * DrawCamera and SubmitUi add to them, and EndFrame publishes them, so the previous results stay
 * readable while a new frame is gathered.
 */
#include "engine/render/null_renderer.h"

#include "engine/core/log.h"

namespace engine {

TextureId NullRenderer::CreateTexture(int width, int height, const uint8_t* rgba, bool) {
    if (width <= 0 || height <= 0 || !rgba) {
        Log::Error("CreateTexture: bad size ", width, "x", height, " or no pixels");
        return 0;
    }
    TextureId id = nextId_++;
    textures_[id] = {width, height, false};
    return id;
}

void NullRenderer::UpdateTexture(TextureId id, int x, int y, int width, int height, const uint8_t* rgba) {
    auto it = textures_.find(id);
    // Ids made by CreateRenderTexture are refused here just like unknown ones.
    if (it == textures_.end() || it->second.renderTarget) {
        Log::Error("UpdateTexture: unknown texture ", id);
        return;
    }
    // The rectangle may touch the far edge: on a texture 64 wide, x 32 with width 32 passes, while
    // width 33 is logged. The pixels themselves are not stored.
    if (!rgba || x < 0 || y < 0 || width <= 0 || height <= 0 || x + width > it->second.width ||
        y + height > it->second.height)
        Log::Error("UpdateTexture: rectangle outside texture ", id);
}

void NullRenderer::DestroyTexture(TextureId id) {
    if (id != 0) textures_.erase(id);
}

TextureId NullRenderer::CreateRenderTexture(int width, int height, bool) {
    if (width <= 0 || height <= 0) {
        Log::Error("CreateRenderTexture: bad size ", width, "x", height);
        return 0;
    }
    TextureId id = nextId_++;
    textures_[id] = {width, height, true};
    return id;
}

glm::ivec2 NullRenderer::TextureSize(TextureId id) const {
    auto it = textures_.find(id);
    return it == textures_.end() ? glm::ivec2(0) : glm::ivec2(it->second.width, it->second.height);
}

bool NullRenderer::IsRenderTexture(TextureId id) const {
    auto it = textures_.find(id);
    return it != textures_.end() && it->second.renderTarget;
}

void NullRenderer::BeginFrame(glm::ivec2, ScreenViewport, glm::ivec2) {
    stats_ = {};
    cameras_.clear();
}

void NullRenderer::DrawCamera(const CameraView& camera, std::span<const DrawItem> opaque,
                              std::span<const DrawItem> transparent) {
    ++stats_.cameras;
    stats_.items += static_cast<int>(opaque.size() + transparent.size());
    // Each item counts as one draw call, so both figures rise together.
    stats_.drawCalls += static_cast<int>(opaque.size() + transparent.size());
    cameras_.push_back(camera);
}

void NullRenderer::SubmitUi(const UiDrawList& list) {
    stats_.uiCommands += static_cast<int>(list.commands.size());
    stats_.uiVertices += static_cast<int>(list.vertices.size());
}

void NullRenderer::EndFrame() {
    lastStats_ = stats_;
    // Swapping avoids a copy; the older list left in cameras_ is dropped by the next BeginFrame.
    lastCameras_.swap(cameras_);
}

std::vector<uint8_t> NullRenderer::ReadScreen(glm::ivec2& size) {
    size = {0, 0};
    return {};
}

}  // namespace engine
