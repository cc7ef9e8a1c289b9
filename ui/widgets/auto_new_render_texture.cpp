/*
 * Start points the camera at a new texture modelled on its current target and keeps it in
 * texture_; LateUpdate then hands that texture's id to the image whenever the two differ.
 */
#include "ui/widgets/auto_new_render_texture.h"

#include "engine/core/log.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/ui/raw_image.h"

namespace ui {

void AutoNewRenderTexture::Start() {
    engine::Camera* cam = Cam.get();
    if (!cam || !RImg) {
        engine::Log::Error("AutoNewRenderTexture on ", name(), ": Cam or RImg is not set");
        return;
    }
    if (!cam->targetTexture) {
        engine::Log::Error("AutoNewRenderTexture on ", name(), ": the camera has no target texture to copy");
        return;
    }
    texture_ = engine::RenderTexture::CreateLike(*cam->targetTexture);
    cam->targetTexture = texture_;
    LateUpdate();
}

void AutoNewRenderTexture::LateUpdate() {
    engine::RawImage* img = RImg.get();
    if (!texture_ || !img) return;
    // Comparing first limits SetTexture to real changes, such as the id first coming into being.
    if (engine::TextureId id = texture_->id(); id != img->texture()) img->SetTexture(id, true);
}

}  // namespace ui
