#pragma once
#include <memory>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class RawImage;
class RenderTexture;
}  // namespace engine

namespace ui {

// Gives its camera a render texture of its own, made like the camera's current target, and shows that
// texture in the raw image; every instance of a template then renders into its own texture.
class AutoNewRenderTexture : public engine::Component {
  public:
    engine::Ref<engine::Camera> Cam;
    engine::Ref<engine::RawImage> RImg;

    void Start() override;
    // The texture's id exists only once a renderer runs; it is handed on as soon as it does.
    void LateUpdate() override;

  private:
    std::shared_ptr<engine::RenderTexture> texture_;
};

}  // namespace ui
