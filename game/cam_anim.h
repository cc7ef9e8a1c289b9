#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

// The start-of-level camera move: from where the camera stands on the main screen to its playing
// offset from the player, on real time, then CameraFollow takes over with the offset reached.
class CamAnim : public engine::Component {
  public:
    static engine::Ref<CamAnim> Instance;

    engine::vec3 PosTarget{0, 14, -9};
    engine::vec3 ForwardTarget{0, 0, 1};
    float Duration = 0.5f;
    bool mPlaying = false;
    float mStartTime = 0;
    engine::vec3 mStartPos{0};
    engine::quat mStartRot{1, 0, 0, 0};

    void Awake() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void Play();
    // Stops a move under way and sets the playing offset for the next level: `offset`, or with zero the
    // template's own.
    void ResetForLevel(engine::vec3 offset);

  private:
    engine::vec3 defaultPosTarget_{0};
};

}  // namespace game
