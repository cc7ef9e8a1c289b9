#pragma once
#include <memory>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
class Material;
}  // namespace engine

namespace game {

// Passes the camera's image through a full-screen material whose background colour is BGColor.
class CameraEffect : public engine::Component {
  public:
    std::shared_ptr<engine::Material> postEffectMat;
    engine::Color BGColor{0, 0, 0, 1};

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

  private:
    engine::Ref<engine::Camera> mCamera;
};

}  // namespace game
