#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class MeshRenderer;
}

namespace game {

// Keeps the player in sight from the main camera: every wall that stands between this camera and the
// player's body fades to `FadedAlpha` while it does, and back to its own opacity once it no longer
// does. Runs after the camera has moved for the frame (it sits after CameraFollow and CamAnim).
class WallFader : public engine::Component {
  public:
    float FadedAlpha = 0.3f;
    float FadeSpeed = 5.0f;  // opacity per second

    void LateUpdate() override;
    // Whether the renderer is faded or on its way there or back.
    bool IsFading(const engine::MeshRenderer& r) const;

  private:
    struct Faded {
        engine::Ref<engine::MeshRenderer> renderer;
        float ownAlpha = 1.0f;
        bool blocking = false;
    };
    std::vector<Faded> faded_;
};

}  // namespace game
