#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/anim/animation_clip.h"
#include "engine/anim/animator_controller.h"
#include "engine/anim/avatar.h"
#include "engine/scene/component.h"

namespace engine {

// Runs an AnimatorController for its object. Parameters are set by name; once per frame, in the
// Animate stage, the animator takes the first transition whose conditions hold, then advances its
// state by frame time x speed and fires the clip's events that the advance passed over: each event
// once per pass of its clip, in time order, whatever the frame length or speed. Events call the
// by-name method on every component of the animator's object that has it.
//
// Switching the animator off stops it; switching it on again restarts the default state (parameters
// keep their values) and binds the avatar set last.
class Animator : public Component {
  public:
    // What the renderer needs to pose the avatar: the clip playing and where in it, and during a
    // cross-fade the outgoing clip with the weight of the incoming one.
    struct Pose {
        const AnimationClip* clip = nullptr;
        float phase = 0;  // 0..1 within the current pass
        const AnimationClip* fromClip = nullptr;
        float fromPhase = 0;
        float weight = 1;  // of `clip`; below 1 only during a cross-fade
    };

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

    void SetController(std::shared_ptr<const AnimatorController> controller);
    const AnimatorController* controller() const { return controller_.get(); }

    // Unknown names and wrong kinds log an error (once per name) and change nothing; getters answer 0.
    void SetInteger(std::string_view name, int value);
    int GetInteger(std::string_view name) const;
    void SetFloat(std::string_view name, float value);
    float GetFloat(std::string_view name) const;
    void SetBool(std::string_view name, bool value);
    bool GetBool(std::string_view name) const;

    // Playback speed multiplier; below 0 plays as 0.
    float speed = 1;

    // Jumps to the named state at once, from normalisedTime, with no blend. Unknown names log an error.
    void Play(std::string_view state, float normalizedTime = 0);

    // Current state; -1 without a controller.
    int currentState() const { return current_.state; }
    const std::string& currentStateName() const;
    bool IsInState(std::string_view name) const;
    const AnimationClip* currentClip() const;
    // Passes played in the current state: 0.5 is half-way through the first pass. A non-looping clip
    // holds at 1 once it has ended.
    float normalizedTime() const;
    bool isBlending() const { return from_.state >= 0; }
    Pose pose() const;

    // The model this animator drives. A model's own animator defaults to its object; taking another
    // animator's avatar makes this one drive that model.
    Avatar avatar() const;
    void SetAvatar(const Avatar& avatar);
    // The root the renderer poses: the avatar's root, or this object while it has none.
    GameObject* poseRoot() const;

    // Advances by `dt` seconds of frame time (the Animate stage calls this for every active animator).
    void Advance(float dt);

    // Every live, active and enabled animator of `scene`, in the order they were switched on.
    static void AdvanceAll(Scene& scene, float dt);

    // Template fields: "controller" (resource path or inline object), "speed", "rig".
    std::string rig;

  private:
    struct Track {
        int state = -1;
        double time = 0;    // seconds into the state, summed over passes
        bool fresh = true;  // nothing played yet: events at 0 are still due
    };
    void ResetParameters();
    void ReportOnce(const std::string& key, const std::string& message) const;
    void Enter(int state, float normalizedTime, float blend);
    bool TryTransitions();
    bool ConditionsHold(const AnimatorTransition& t) const;
    // Advances one track, firing its events; false when the animator changed under an event.
    bool Step(Track& track, double by);
    int Parameter(std::string_view name, AnimatorParameterType type) const;
    double Normalized(const Track& t) const;

    std::shared_ptr<const AnimatorController> controller_;
    std::vector<float> values_;
    Track current_;
    Track from_;
    float blendDuration_ = 0;
    float blendElapsed_ = 0;
    uint64_t generation_ = 0;  // bumped on every state change, so events notice a change under them
    Avatar avatar_;            // set by SetAvatar; empty while the animator drives its own object
    mutable std::vector<std::string> reported_;
};

}  // namespace engine
