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

    void Awake() override { Instance = this; }
    void Start() override;
    void LateUpdate() override;
    void OnDestroy() override;

    void Follow();
    void UnFollow() { Following = false; }
};

}  // namespace game
