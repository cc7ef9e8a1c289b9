#pragma once
#include <vector>

#include "engine/scene/field_traits.h"

namespace engine {

// One key of a curve. Tangents are slopes (value per second) on each side of the key; an infinite
// tangent on either side of a segment holds the left key's value over that segment (a step).
struct Keyframe {
    float time = 0;
    float value = 0;
    float inTangent = 0;
    float outTangent = 0;
};

// What a curve answers before its first key (pre) and after its last key (post).
enum class WrapMode { Clamp, Loop, PingPong };

template <>
struct EnumNames<WrapMode> {
    static const std::vector<std::pair<const char*, int>>& Table();
};

// A value keyed over time in seconds, evaluated as cubic Hermite segments between keys. Keys are kept
// sorted by time. An empty curve answers 0; a curve of one key answers that key's value everywhere.
class AnimationCurve {
  public:
    AnimationCurve() = default;
    explicit AnimationCurve(std::vector<Keyframe> keys, WrapMode pre = WrapMode::Clamp,
                            WrapMode post = WrapMode::Clamp);

    // Straight line from (t0, v0) to (t1, v1), clamped outside.
    static AnimationCurve Linear(float t0, float v0, float t1, float v1);
    // Flat tangents at both ends: starts and ends slowly.
    static AnimationCurve EaseInOut(float t0, float v0, float t1, float v1);
    static AnimationCurve Constant(float t0, float t1, float value);

    float Evaluate(float time) const;

    // Inserts in time order; returns the key's index. A key at an existing time replaces it.
    int AddKey(const Keyframe& key);
    const std::vector<Keyframe>& keys() const { return keys_; }
    int length() const { return static_cast<int>(keys_.size()); }
    // First and last key times; 0 for an empty curve.
    float startTime() const { return keys_.empty() ? 0 : keys_.front().time; }
    float endTime() const { return keys_.empty() ? 0 : keys_.back().time; }

    WrapMode preWrapMode = WrapMode::Clamp;
    WrapMode postWrapMode = WrapMode::Clamp;

  private:
    void Sort();
    std::vector<Keyframe> keys_;
};

// Template form:
//   {"keys": [[t, v], [t, v, inTangent, outTangent], {"time": t, "value": v, "in": a, "out": b}],
//    "pre": "Clamp" | "Loop" | "PingPong", "post": ..., "tangents": "flat" | "linear"}
// or the bare list of keys. Keys given without tangents get flat tangents, or with "tangents": "linear"
// the slopes towards their neighbours.
template <>
struct FieldTraits<AnimationCurve> {
    static Status Parse(const nlohmann::json& j, AnimationCurve& out, FieldContext& ctx);
};

// The same parser for callers without a template context.
Result<AnimationCurve> ParseAnimationCurve(const nlohmann::json& j);

}  // namespace engine
