#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/render/camera.h"
#include "engine/render/render_texture.h"
#include "engine/scene/component.h"
#include "engine/ui/raw_image.h"

namespace game {

// At its first frame gives Cam a render texture of its own, made with the settings of its current
// target, and shows it in RImg: instances of one template then never share a texture.
class AutoNewRenderTexture : public engine::Component {
  public:
    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::RawImage> RImg;

    void Start() override;
    // The texture's id exists only while a renderer runs (and changes with the renderer): it is handed
    // on to RImg as soon as it does.
    void LateUpdate() override;
    const std::shared_ptr<engine::RenderTexture>& texture() const { return texture_; }

  private:
    // The raw image holds only the texture's id: this keeps the texture alive as long as the image's
    // owner lives, even if the camera is given another target.
    std::shared_ptr<engine::RenderTexture> texture_;
};

}  // namespace game
