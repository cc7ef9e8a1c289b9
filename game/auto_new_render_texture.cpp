/*
 * Replaces the camera's target with a copy of its own, then keeps the raw image on that copy's
 * current id.
 */
#include "game/auto_new_render_texture.h"

#include "engine/core/log.h"

namespace game {

void AutoNewRenderTexture::Start() {
    engine::Camera* cam = Cam.get();
    engine::RawImage* image = RImg.get();
    if (!cam || !image) {
        engine::Log::Error("AutoNewRenderTexture on ", name(), ": Cam or RImg is not set or gone");
        return;
    }
    if (!cam->targetTexture) {
        engine::Log::Error("AutoNewRenderTexture on ", name(), ": the camera has no target texture to copy");
        return;
    }
    texture_ = engine::RenderTexture::CreateLike(*cam->targetTexture);
    // Must follow the copy, which reads its settings from the old target.
    cam->targetTexture = texture_;
    LateUpdate();
}

void AutoNewRenderTexture::LateUpdate() {
    engine::RawImage* image = RImg.get();
    if (!texture_ || !image) return;
    // Comparing ids first limits SetTexture to frames where the id differs.
    if (engine::TextureId id = texture_->id(); id != image->texture()) image->SetTexture(id, true);
}

}  // namespace game
