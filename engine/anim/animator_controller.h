#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/anim/animation_clip.h"
#include "engine/core/status.h"

namespace engine {

enum class AnimatorParameterType { Int, Float, Bool };

struct AnimatorParameter {
    std::string name;
    AnimatorParameterType type = AnimatorParameterType::Int;
    float defaultValue = 0;  // ints and bools are held exactly in a float (0/1 for bools)
};

// One test on a parameter, resolved to its index when the controller is parsed.
struct AnimatorCondition {
    enum class Op { Equal, NotEqual, Greater, Less, GreaterEqual, LessEqual };
    int parameter = -1;
    Op op = Op::Equal;
    float threshold = 0;
};

struct AnimatorState {
    std::string name;
    AnimationClip clip;
};

// A move to state `to` when every condition holds. `from` -1 is any state other than `to` itself.
// exitTime (< 0 for none) also requires the source state's normalised time to have reached it.
// blend is the cross-fade in seconds; during it the outgoing state keeps playing and firing its events.
struct AnimatorTransition {
    int from = -1;
    int to = 0;
    std::vector<AnimatorCondition> conditions;
    float exitTime = -1;
    float blend = 0;
};

// The state machine an animator runs, shared by every animator that names it. Text form (a text asset,
// or inline in a template's "controller" field):
//   {"parameters": {"action": 0, "walking": false, "blend": 0.0},     literal type gives the kind
//    "default": "Idle",                                               first state when absent
//    "states": [{"name": "Idle", "clip": "idle", "duration": 1.0, "loop": true,
//                "when": ["action == 0"], "events": [{"time": 0.5, "call": "Step"}]}],
//    "transitions": [{"from": "Strike", "to": "Recover", "when": ["action == 3"],
//                     "exitTime": 1.0, "blend": 0.1}]}
// A state's "when" is a transition to it from any other state. Conditions: "p == 2", "!=", ">", "<",
// ">=", "<=", "flag" (true), "!flag" (false). Transitions from the current state are tried first in
// listed order, then those from any state in listed order (states' "when" after "transitions").
class AnimatorController {
  public:
    static Result<std::shared_ptr<const AnimatorController>> Parse(const nlohmann::json& j,
                                                                   const std::string& source);
    // Loads a text asset by resource path, cached; null with a content error logged.
    static std::shared_ptr<const AnimatorController> Load(const std::string& path);
    static Result<std::shared_ptr<const AnimatorController>> TryLoad(const std::string& path);
    static void ClearCache();

    const std::string& source() const { return source_; }
    const std::vector<AnimatorParameter>& parameters() const { return parameters_; }
    const std::vector<AnimatorState>& states() const { return states_; }
    const std::vector<AnimatorTransition>& transitions() const { return transitions_; }
    int defaultState() const { return defaultState_; }
    int FindState(std::string_view name) const;
    int FindParameter(std::string_view name) const;

  private:
    std::string source_;
    std::vector<AnimatorParameter> parameters_;
    std::vector<AnimatorState> states_;
    std::vector<AnimatorTransition> transitions_;  // from-state ones first in the order to try
    int defaultState_ = 0;
};

}  // namespace engine
