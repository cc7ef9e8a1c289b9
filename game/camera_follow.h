#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

// Keeps the main camera at a fixed offset from its target (the player). Rotation is never changed.
class CameraFollow : public engine::Component {
  public:
    static engine::Ref<CameraFollow> Instance;

    engine::Ref<engine::Transform> Target;
    bool Following = true;
    engine::vec3 mOffset{0};

    void Awake() override;
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Follow();
    void UnFollow() { Following = false; }
    // Back to a level's wide main-screen pose, not following: the pose given, or the camera's pose at
    // start-up. Every level load starts here, as the first one does.
    void ToMainPose(const engine::Transform* levelPose);
    engine::vec3 mainPosition() const { return mainPosition_; }
    engine::quat mainRotation() const { return mainRotation_; }

  private:
    engine::vec3 mainPosition_{0};
    engine::quat mainRotation_{1, 0, 0, 0};
};

}  // namespace game
