#pragma once
#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class GameObject;

// Poses a character built from primitives from its animator's current clip and normalised time:
// legs and arms swing while walking, the strike arm swings on a strike, rises on a shot, the body
// lowers when crouching or crawling and lies down at death. Rotations are applied over the parts' rest
// poses (recorded when the poser comes to life), in LateUpdate, after the animators have advanced.
// The clip comes from a source the application installs, so the renderer needs no animator code.
class PrimitivePoser : public Component {
  public:
    enum class Pose { Idle, Walk, Strike, Shoot, Crouch, Crawl, Death };
    struct ClipState {
        std::string clip;
        float normalizedTime = 0;  // cycles counted from 0; the fraction is the phase
    };
    // Fills the clip state of the animator driving `actor`; false when there is none.
    using ClipSource = std::function<bool(const GameObject& actor, ClipState& out)>;
    static void SetClipSource(ClipSource source);

    Ref<Transform> body, leftLeg, rightLeg, leftArm, rightArm;
    float swingDegrees = 35.0f;
    float strikeDegrees = 110.0f;
    float lowerBy = 0.35f;  // metres the body sinks when crouching (twice that when crawling)

    void Awake() override;
    void LateUpdate() override;

    // The pose a clip name stands for: names containing walk/run/move, attack/strike/stab/knife,
    // shoot/fire, crouch/squat, crawl, die/death/dead; anything else is Idle.
    static Pose Classify(std::string_view clip);
    // Applies a pose at a normalised time (also for tests and tools).
    void Apply(Pose pose, float normalizedTime);
    Pose currentPose() const { return pose_; }

  private:
    struct Rest {
        quat rotation{1, 0, 0, 0};
        vec3 position{0};
    };
    Rest bodyRest_, leftLegRest_, rightLegRest_, leftArmRest_, rightArmRest_;
    Pose pose_ = Pose::Idle;
};

}  // namespace engine
