/*
 * Runs a state machine over animation clips: it picks states by parameter conditions, moves clip
 * time forward and calls the clips' events as methods on the object. AdvanceAll walks the enabled
 * animators; Advance tries one transition, then steps the state being left during a blend and the
 * current one. Enter is the common way into a state, and a generation counter tells a running step
 * that an event has changed the state. Parameters are kept as floats in the controller's order, so
 * values_ must match its parameter list. pose() turns the two tracks into clips, phases and a
 * blend weight.
 */
#include "engine/anim/animator.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/scene/game_object.h"
#include "engine/scene/method_registry.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// Animators switched on, in the order they were switched on.
std::vector<Ref<Animator>>& Enabled() {
    // Weak references: a destroyed animator leaves a dead entry, which AdvanceAll removes later.
    static std::vector<Ref<Animator>> list;
    return list;
}
}  // namespace

void Animator::Awake() {
    // Fills in the defaults when the value list does not fit the controller. If the sizes match,
    // values set earlier are kept.
    if (controller_ && values_.size() != controller_->parameters().size()) ResetParameters();
}

void Animator::OnEnable() {
    Ref<Animator> self(this);
    auto& list = Enabled();
    if (std::find(list.begin(), list.end(), self) == list.end()) list.push_back(self);
    // Switching on starts the default state from its beginning; the state played before is not
    // resumed. Parameter values are left as they are.
    if (controller_) Enter(controller_->defaultState(), 0, 0);
}

void Animator::OnDisable() {
    Ref<Animator> self(this);
    std::erase(Enabled(), self);
    from_.state = -1;
}

// The new controller must be in place before the parameters are reset from it. Both tracks are
// cleared before Enter because their indices refer to the old controller's states. The counter
// also rises for a null controller, so that a step that is calling events stops.
void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
    controller_ = std::move(controller);
    reported_.clear();
    ResetParameters();
    current_ = {};
    from_ = {};
    ++generation_;
    if (controller_) Enter(controller_->defaultState(), 0, 0);
}

void Animator::ResetParameters() {
    values_.clear();
    if (!controller_) return;
    for (const AnimatorParameter& p : controller_->parameters()) values_.push_back(p.defaultValue);
}

void Animator::ReportOnce(const std::string& key, const std::string& message) const {
    // Parameters are used frame after frame, so without this check one wrong name would fill the
    // log. SetController clears the list, which lets a new controller report again.
    if (std::find(reported_.begin(), reported_.end(), key) != reported_.end()) return;
    reported_.push_back(key);
    Log::Error(message);
}

static const char* TypeName(AnimatorParameterType t) {
    switch (t) {
        case AnimatorParameterType::Int:
            return "int";
        case AnimatorParameterType::Float:
            return "float";
        case AnimatorParameterType::Bool:
            return "bool";
    }
    return "?";
}

// Turns a name into an index for the getters and setters. A missing controller, an unknown name or
// another type gives -1; setters then do nothing and getters answer 0 or false.
int Animator::Parameter(std::string_view name, AnimatorParameterType type) const {
    // Setters run every step: the error texts are built only on the failing path.
    auto who = [this] { return "animator on '" + gameObject().name() + "'"; };
    if (!controller_) {
        ReportOnce("!controller", who() + " has no controller (parameter '" + std::string(name) + "')");
        return -1;
    }
    int i = controller_->FindParameter(name);
    if (i < 0) {
        ReportOnce(std::string(name),
                   who() + ": no parameter '" + std::string(name) + "' in " + controller_->source());
        return -1;
    }
    AnimatorParameterType actual = controller_->parameters()[static_cast<size_t>(i)].type;
    if (actual != type) {
        ReportOnce(std::string(name), who() + ": parameter '" + std::string(name) + "' is " +
                                          TypeName(actual) + ", not " + TypeName(type));
        return -1;
    }
    // Without a value for each parameter the index could lie outside values_.
    if (values_.size() != controller_->parameters().size()) return -1;
    return i;
}

void Animator::SetInteger(std::string_view name, int value) {
    int i = Parameter(name, AnimatorParameterType::Int);
    // Held as a float, which is exact for whole numbers up to 16,777,216 in size.
    if (i >= 0) values_[static_cast<size_t>(i)] = static_cast<float>(value);
}
int Animator::GetInteger(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Int);
    return i >= 0 ? static_cast<int>(values_[static_cast<size_t>(i)]) : 0;
}
void Animator::SetFloat(std::string_view name, float value) {
    int i = Parameter(name, AnimatorParameterType::Float);
    if (i >= 0) values_[static_cast<size_t>(i)] = value;
}
float Animator::GetFloat(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Float);
    return i >= 0 ? values_[static_cast<size_t>(i)] : 0;
}
void Animator::SetBool(std::string_view name, bool value) {
    int i = Parameter(name, AnimatorParameterType::Bool);
    if (i >= 0) values_[static_cast<size_t>(i)] = value ? 1.0f : 0.0f;
}
bool Animator::GetBool(std::string_view name) const {
    int i = Parameter(name, AnimatorParameterType::Bool);
    return i >= 0 && values_[static_cast<size_t>(i)] != 0;
}

void Animator::Play(std::string_view state, float normalizedTime) {
    int s = controller_ ? controller_->FindState(state) : -1;
    if (s < 0) {
        Log::Error("animator on '", gameObject().name(), "': no state '", state, "'",
                   controller_ ? " in " + controller_->source() : std::string(" (no controller)"));
        return;
    }
    // Ends a blend in progress, so that the requested state shows alone at once.
    from_.state = -1;
    Enter(s, std::max(0.0f, normalizedTime), 0);
}

void Animator::Enter(int state, float normalizedTime, float blend) {
    if (blend > 0 && current_.state >= 0) {
        // The state being left goes on from its present time while the new one fades in. A blend
        // started during another replaces it: the older source state is dropped.
        from_ = current_;
        blendDuration_ = blend;
        blendElapsed_ = 0;
    } else {
        from_.state = -1;
    }
    const AnimationClip& clip = controller_->states()[static_cast<size_t>(state)].clip;
    current_.state = state;
    // Track time is in seconds: 0.5 of a 2 second clip is 1. A looping clip may start beyond its
    // first pass, while a clip without loop is held at its end.
    current_.time = static_cast<double>(normalizedTime) * clip.duration;
    if (!clip.loop) current_.time = std::min<double>(current_.time, clip.duration);
    // Makes the first step include its start time; otherwise an event at time 0 would not fire.
    current_.fresh = true;
    ++generation_;
}

const std::string& Animator::currentStateName() const {
    // The function returns a reference, so the empty answer needs a string that outlives the call.
    static const std::string kNone;
    if (!controller_ || current_.state < 0) return kNone;
    return controller_->states()[static_cast<size_t>(current_.state)].name;
}

bool Animator::IsInState(std::string_view name) const {
    return current_.state >= 0 && currentStateName() == name;
}

const AnimationClip* Animator::currentClip() const {
    if (!controller_ || current_.state < 0) return nullptr;
    return &controller_->states()[static_cast<size_t>(current_.state)].clip;
}

double Animator::Normalized(const Track& t) const {
    if (!controller_ || t.state < 0) return 0;
    // Not wrapped: after two and a half passes of a looping clip this is 2.5, which lets an exit
    // time above 1 wait for several passes.
    return t.time / controller_->states()[static_cast<size_t>(t.state)].clip.duration;
}

float Animator::normalizedTime() const {
    return static_cast<float>(Normalized(current_));
}

static float Phase(const AnimationClip& clip, double time) {
    // A looping clip keeps the fraction, so 2.5 passes give 0.5; a clip without loop stops at 1.
    double n = time / clip.duration;
    if (!clip.loop) return static_cast<float>(std::min(n, 1.0));
    return static_cast<float>(n - std::floor(n));
}

Animator::Pose Animator::pose() const {
    Pose p;
    if (!controller_ || current_.state < 0) return p;
    p.clip = &controller_->states()[static_cast<size_t>(current_.state)].clip;
    p.phase = Phase(*p.clip, current_.time);
    if (from_.state >= 0 && blendDuration_ > 0) {
        p.fromClip = &controller_->states()[static_cast<size_t>(from_.state)].clip;
        p.fromPhase = Phase(*p.fromClip, from_.time);
        // The weight belongs to the new state: 0.1 s into a 0.4 s blend it is 0.25.
        p.weight = std::clamp(blendElapsed_ / blendDuration_, 0.0f, 1.0f);
    }
    return p;
}

Avatar Animator::avatar() const {
    // If the model set by SetAvatar is gone, the animator falls back to its own object and rig.
    if (avatar_.root.alive()) return avatar_;
    return {Ref<GameObject>(&gameObject()), rig};
}

void Animator::SetAvatar(const Avatar& avatar) {
    if (!avatar.root.alive()) {
        Log::Error("animator on '", gameObject().name(),
                   "': the avatar given has no live model; keeping its own");
        return;
    }
    avatar_ = avatar;
}

GameObject* Animator::poseRoot() const {
    if (GameObject* g = avatar_.root.get()) return g;
    return &gameObject();
}

bool Animator::ConditionsHold(const AnimatorTransition& t) const {
    using Op = AnimatorCondition::Op;
    for (const AnimatorCondition& c : t.conditions) {
        // Not range checked here; TryTransitions compares the sizes before it calls this. A
        // transition without conditions holds.
        float v = values_[static_cast<size_t>(c.parameter)];
        bool ok = false;
        switch (c.op) {
            case Op::Equal:
                ok = v == c.threshold;
                break;
            case Op::NotEqual:
                ok = v != c.threshold;
                break;
            case Op::Greater:
                ok = v > c.threshold;
                break;
            case Op::Less:
                ok = v < c.threshold;
                break;
            case Op::GreaterEqual:
                ok = v >= c.threshold;
                break;
            case Op::LessEqual:
                ok = v <= c.threshold;
                break;
        }
        if (!ok) return false;
    }
    return true;
}

bool Animator::TryTransitions() {
    if (values_.size() != controller_->parameters().size()) return false;
    for (const AnimatorTransition& t : controller_->transitions()) {
        // A from index of 0 or more must be the current state. A negative one applies in whatever
        // state is current, but is passed over if its target is already playing, as it would
        // otherwise restart that state on each frame while its conditions hold.
        if (t.from >= 0 ? t.from != current_.state : t.to == current_.state) continue;
        if (t.exitTime >= 0 && Normalized(current_) < t.exitTime) continue;
        if (!ConditionsHold(t)) continue;
        // List order is priority: the first match wins, and a call makes at most one transition.
        Enter(t.to, 0, t.blend);
        return true;
    }
    return false;
}

bool Animator::Step(Track& track, double by) {
    const AnimationClip& clip = controller_->states()[static_cast<size_t>(track.state)].clip;
    const double len = clip.duration;
    const double p = track.time;
    double q = p + by;
    // Once such a clip has reached its end, p and q are equal, the window below is empty, and an
    // event at the end does not fire again.
    if (!clip.loop) q = std::min(q, len);
    const bool inclusive = track.fresh;
    track.fresh = false;
    // Stored before events are called, so a method that asks for the time sees the new one, and a
    // state it enters is not overwritten afterwards.
    track.time = q;
    if (clip.events.empty()) return true;

    // Every occurrence pass * len + event.time inside the window fires, in time order: (p, q], or
    // [p, q] on the state's first advance so that events at its start time fire too. Both ends sit
    // kEventSlack later, so that an event authored at a time a frame lands on fires in that frame
    // despite float rounding; consecutive windows still meet exactly, so nothing fires twice.
    constexpr double kEventSlack = 1e-5;
    const double lo = inclusive ? p : p + kEventSlack;
    const double hi = q + kEventSlack;
    const uint64_t generation = generation_;
    Ref<Animator> self(this);
    const std::string& stateName = controller_->states()[static_cast<size_t>(track.state)].name;
    // A long step can cross several passes. With length 1, p = 0.9 and q = 1.2, passes 0 and 1 are
    // searched, so events at 0.95 and 0.1 both fire, in that order.
    const double firstPass = clip.loop ? std::floor(lo / len) : 0;
    const double lastPass = clip.loop ? std::floor(hi / len) : 0;
    for (double pass = firstPass; pass <= lastPass; ++pass) {
        const double base = pass * len;
        for (const AnimationEvent& e : clip.events) {
            const double at = base + e.time;
            // The events are sorted by time, so the rest of this pass lies beyond the window too.
            if (at > hi) break;
            if (inclusive ? at < lo : at <= lo) continue;
            if (MethodRegistry::CallOnObject(gameObject(), e.function) == 0)
                ReportOnce("event:" + e.function, "animation event '" + ShownValue::Of(e.function) +
                                                      "' of state '" + ShownValue::Of(stateName) +
                                                      "' has no receiver on '" + gameObject().name() + "'");
            // The called method may have destroyed this animator, so alive() must come before the
            // members are read. A changed generation means another state or controller is in
            // place, and the remaining events of the old clip no longer apply.
            if (!self.alive() || generation_ != generation || !isActiveAndEnabled()) return false;
        }
    }
    return true;
}

void Animator::Advance(float dt) {
    if (!controller_ || current_.state < 0) return;
    // Step holds references to the clip and state name inside the controller, which must stay
    // valid until it returns.
    std::shared_ptr<const AnimatorController> keep = controller_;  // an event may replace it
    Ref<Animator> self(this);
    // Transitions come before time moves, so they judge the time reached last frame, and a newly
    // entered state advances within this same frame.
    TryTransitions();
    // A negative dt or speed counts as 0: clips can stand still but do not run backwards.
    const double by = std::max(0.0f, dt) * std::max(0.0f, speed);
    if (from_.state >= 0) {
        blendElapsed_ += static_cast<float>(by);
        // False means that an event changed the state, disabled the animator or destroyed it, so
        // no member may be touched after it.
        if (!Step(from_, by)) return;
        if (blendElapsed_ >= blendDuration_) from_.state = -1;
    }
    Step(current_, by);
}

void Animator::AdvanceAll(Scene& scene, float dt) {
    static std::vector<Ref<Animator>> snapshot;  // events may switch animators on or off meanwhile
    // Works on a copy, since adding to or erasing from the live list would upset the iteration. An
    // animator switched on by an event is first advanced on the next call.
    snapshot = Enabled();
    bool dead = false;
    for (const Ref<Animator>& r : snapshot) {
        Animator* a = r.get();
        if (!a) {
            dead = true;
            continue;
        }
        // The list spans all scenes, hence the scene check. The enabled check covers an animator
        // that an earlier event in this round switched off.
        if (&a->gameObject().scene() == &scene && a->isActiveAndEnabled()) a->Advance(dt);
    }
    // Dead entries are looked up afresh in the live list, because events may have changed it since
    // the copy was made.
    if (dead) std::erase_if(Enabled(), [](const Ref<Animator>& r) { return !r.alive(); });
}

}  // namespace engine
