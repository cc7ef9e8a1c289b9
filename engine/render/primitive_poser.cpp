/*
 * Turns an animation clip name and time into simple rotations and offsets of up to five body
 * parts. Awake stores the rest poses, LateUpdate asks the installed source for the current clip,
 * Classify picks a pose, and Apply writes the transforms. Each Apply starts from the stored rest
 * pose, so nothing accumulates between frames and Awake has to run first.
 */
#include "engine/render/primitive_poser.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/scene/game_object.h"

namespace engine {
namespace {
PrimitivePoser::ClipSource& Source() {
    static PrimitivePoser::ClipSource source;
    return source;
}
bool Contains(const std::string& hay, std::initializer_list<const char*> needles) {
    for (const char* n : needles)
        if (hay.find(n) != std::string::npos) return true;
    return false;
}
}  // namespace

void PrimitivePoser::SetClipSource(ClipSource source) {
    Source() = std::move(source);
}

PrimitivePoser::Pose PrimitivePoser::Classify(std::string_view clip) {
    std::string s(clip);
    // Taking unsigned char matters, because tolower is undefined for negative char values.
    std::transform(s.begin(), s.end(), s.begin(), [](unsigned char c) { return std::tolower(c); });
    // The order settles names that match several groups: "Crouch_Walk" becomes Crouch and
    // "knife_run" becomes Strike.
    if (Contains(s, {"die", "death", "dead"})) return Pose::Death;
    if (Contains(s, {"crawl"})) return Pose::Crawl;
    if (Contains(s, {"crouch", "squat"})) return Pose::Crouch;
    if (Contains(s, {"attack", "strike", "stab", "knife"})) return Pose::Strike;
    if (Contains(s, {"shoot", "fire"})) return Pose::Shoot;
    if (Contains(s, {"walk", "run", "move"})) return Pose::Walk;
    return Pose::Idle;
}

void PrimitivePoser::Awake() {
    auto record = [](const Ref<Transform>& t, Rest& rest) {
        if (Transform* p = t.get()) rest = {p->localRotation(), p->localPosition()};
    };
    record(body, bodyRest_);
    record(leftLeg, leftLegRest_);
    record(rightLeg, rightLegRest_);
    record(leftArm, leftArmRest_);
    record(rightArm, rightArmRest_);
}

void PrimitivePoser::LateUpdate() {
    const ClipSource& source = Source();
    ClipState state;
    // Calling an empty std::function throws, so it is tested first. Without a clip the parts go
    // back to rest.
    if (!source || !source(gameObject(), state)) {
        Apply(Pose::Idle, 0);
        return;
    }
    Apply(Classify(state.clip), state.normalizedTime);
}

void PrimitivePoser::Apply(Pose pose, float normalizedTime) {
    pose_ = pose;
    // A time of 2.25 gives phase 0.25 for the repeating swings, while once stays clamped at 1.
    float phase = normalizedTime - std::floor(normalizedTime);
    float once = math::Clamp01(normalizedTime);  // non-looping clips hold their last pose
    auto set = [](const Ref<Transform>& t, const Rest& rest, float pitchDegrees, vec3 offset = vec3(0)) {
        Transform* p = t.get();
        if (!p) return;
        // Multiplying on the right pitches the part about its own X axis as it lies at rest.
        p->SetLocalRotation(rest.rotation * math::AngleAxis(pitchDegrees, vec3(1, 0, 0)));
        p->SetLocalPosition(rest.position + offset);
    };
    // The legs take opposite signs of swing and each arm opposes the leg on its side; a nonzero
    // strike replaces the swing on the right arm.
    float swing = 0, strike = 0, bodyPitch = 0;
    vec3 bodyOffset(0);
    switch (pose) {
        case Pose::Idle:
            break;
        case Pose::Walk:
            swing = swingDegrees * std::sin(2 * kPi * phase);
            break;
        case Pose::Strike:
            // Half a sine wave: 0 at the start, the full -110 degrees at time 0.5, and back to
            // rest at 1, where it holds.
            strike = -strikeDegrees * std::sin(kPi * once);
            break;
        case Pose::Shoot:
            strike = -90.0f;
            break;
        case Pose::Crouch:
            bodyOffset.y = -lowerBy;
            swing = 0.5f * swingDegrees * std::sin(2 * kPi * phase);
            break;
        case Pose::Crawl:
            bodyOffset.y = -2 * lowerBy;
            bodyPitch = 60.0f;
            swing = 0.5f * swingDegrees * std::sin(2 * kPi * phase);
            break;
        case Pose::Death:
            // The fall takes the first third of the clip: time 0.1 gives -27 degrees, and from one
            // third on the body stays at -90.
            bodyPitch = -90.0f * std::min(1.0f, once * 3.0f);
            bodyOffset.y = -lowerBy * std::min(1.0f, once * 3.0f);
            break;
    }
    set(body, bodyRest_, bodyPitch, bodyOffset);
    set(leftLeg, leftLegRest_, swing);
    set(rightLeg, rightLegRest_, -swing);
    set(leftArm, leftArmRest_, -swing);
    set(rightArm, rightArmRest_, strike != 0 ? strike : swing);
}

}  // namespace engine
