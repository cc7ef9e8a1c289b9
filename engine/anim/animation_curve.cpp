/*
 * Evaluates values keyed over time and builds such curves from code or JSON. The constructor sorts
 * the keys and AddKey inserts in order, because Evaluate finds its segment by binary search. Times
 * outside the keyed range are first mapped into it by the wrap mode of that side, then the segment
 * is computed as a cubic. The JSON parser checks fields, collects keys and wrap modes, and can
 * derive slopes from neighbouring keys before it hands everything to the constructor.
 */
#include "engine/anim/animation_curve.h"

#include <algorithm>
#include <cmath>

#include "engine/core/shown_value.h"

namespace engine {

using nlohmann::json;

const std::vector<std::pair<const char*, int>>& EnumNames<WrapMode>::Table() {
    static const std::vector<std::pair<const char*, int>> t = {
        {"Clamp", static_cast<int>(WrapMode::Clamp)},
        {"Loop", static_cast<int>(WrapMode::Loop)},
        {"PingPong", static_cast<int>(WrapMode::PingPong)},
    };
    return t;
}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys, WrapMode pre, WrapMode post)
    : preWrapMode(pre), postWrapMode(post), keys_(std::move(keys)) {
    Sort();
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // From (0, 1) to (2, 5) the slope is 2, set on the inner sides of both keys so that the cubic
    // becomes a straight line. Equal times give slope 0 instead of a division by zero.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0;
    return AnimationCurve({{t0, v0, 0, slope}, {t1, v1, slope, 0}});
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve({{t0, v0, 0, 0}, {t1, v1, 0, 0}});
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve({{t0, value, 0, 0}, {t1, value, 0, 0}});
}

void AnimationCurve::Sort() {
    // Stable, so keys at the same time stay in the order given. Two such keys form a jump, and
    // their order decides which value comes before it and which after.
    std::stable_sort(keys_.begin(), keys_.end(),
                     [](const Keyframe& a, const Keyframe& b) { return a.time < b.time; });
}

int AnimationCurve::AddKey(const Keyframe& key) {
    // Finds the first key not earlier than the new one. If several keys share that time, the first
    // of them is the one replaced.
    auto it = std::lower_bound(keys_.begin(), keys_.end(), key.time,
                               [](const Keyframe& k, float t) { return k.time < t; });
    if (it != keys_.end() && it->time == key.time) {
        *it = key;
    } else {
        it = keys_.insert(it, key);
    }
    return static_cast<int>(it - keys_.begin());
}

// Maps t (outside [start, end]) back into the keyed range by the wrap mode.
static float WrapTime(float t, WrapMode mode, float start, float end) {
    // Callers must ensure end > start, since fmod by a zero length gives NaN.
    float len = end - start;
    switch (mode) {
        case WrapMode::Loop: {
            // fmod keeps the sign of its first argument, hence the correction. With a range of 0
            // to 2, t = -0.5 gives -0.5, then 1.5.
            float x = std::fmod(t - start, len);
            if (x < 0) x += len;
            return start + x;
        }
        case WrapMode::PingPong: {
            // One period goes forth and back, twice the length. With a range of 0 to 2, t = 2.5
            // lies on the way back and becomes 4 - 2.5 = 1.5.
            float x = std::fmod(t - start, 2 * len);
            if (x < 0) x += 2 * len;
            return start + (x > len ? 2 * len - x : x);
        }
        case WrapMode::Clamp:
            break;
    }
    return std::clamp(t, start, end);
}

float AnimationCurve::Evaluate(float time) const {
    const size_t n = keys_.size();
    if (n == 0) return 0;
    // An infinite or NaN time cannot be wrapped or searched for, so it gets the first key's value.
    if (n == 1 || !std::isfinite(time)) return keys_.front().value;
    const float start = keys_.front().time, end = keys_.back().time;
    // Every key has the same time, so there is no range to wrap into; the curve is a single step
    // at that time.
    if (end <= start) return time < start ? keys_.front().value : keys_.back().value;
    if (time < start)
        time = WrapTime(time, preWrapMode, start, end);
    else if (time > end)
        time = WrapTime(time, postWrapMode, start, end);

    // Finds the first key later than time, so the segment starts at the key before it. At a jump
    // this picks the last of the keys sharing the time, whose value therefore holds from that
    // instant on.
    auto it = std::upper_bound(keys_.begin(), keys_.end(), time,
                               [](float t, const Keyframe& k) { return t < k.time; });
    size_t i = it == keys_.begin() ? 0 : static_cast<size_t>(it - keys_.begin()) - 1;
    if (i >= n - 1) return keys_.back().value;
    const Keyframe& k0 = keys_[i];
    const Keyframe& k1 = keys_[i + 1];
    const float dt = k1.time - k0.time;
    if (dt <= 0) return k1.value;
    // Slopes are per second while s runs from 0 to 1 over the segment, so they are scaled by its
    // length.
    const float m0 = k0.outTangent * dt, m1 = k1.inTangent * dt;
    // An infinite slope marks a step; put into the cubic it would give infinities or NaN.
    if (!std::isfinite(m0) || !std::isfinite(m1)) return k0.value;
    const float s = (time - k0.time) / dt, s2 = s * s, s3 = s2 * s;
    // With flat keys of value 0 and 1, s = 0.25 gives 3 * 0.0625 - 2 * 0.015625 = 0.15625, less
    // than the 0.25 of a straight line.
    return (2 * s3 - 3 * s2 + 1) * k0.value + (s3 - 2 * s2 + s) * m0 + (s3 - s2) * m1 +
           (3 * s2 - 2 * s3) * k1.value;
}

static Status Number(const json& j, const char* what, float& out) {
    if (!j.is_number()) return Status::Error(std::string("key ") + what + ": expected a number");
    out = j.get<float>();
    return Status::Ok();
}

// One key; `tangents` tells whether the key gave its own.
static Status ParseKey(const json& j, Keyframe& k, bool& tangents) {
    tangents = false;
    if (j.is_array()) {
        if (j.size() != 2 && j.size() != 4)
            return Status::Error("a key is [time, value] or [time, value, in, out]");
        Status s = Number(j[0], "time", k.time);
        if (s) s = Number(j[1], "value", k.value);
        if (s && j.size() == 4) {
            s = Number(j[2], "in", k.inTangent);
            if (s) s = Number(j[3], "out", k.outTangent);
            tangents = true;
        }
        return s;
    }
    if (j.is_object()) {
        for (const auto& [name, v] : j.items())
            if (name != "time" && name != "value" && name != "in" && name != "out")
                return Status::Error("unknown key field '" + ShownValue::Of(name) + "'");
        if (!j.contains("time") || !j.contains("value")) return Status::Error("a key needs time and value");
        Status s = Number(j["time"], "time", k.time);
        if (s) s = Number(j["value"], "value", k.value);
        // Giving one tangent is enough to count as given. The other side then stays 0, also in
        // linear mode.
        if (s && j.contains("in")) s = Number(j["in"], "in", k.inTangent), tangents = true;
        if (s && j.contains("out")) s = Number(j["out"], "out", k.outTangent), tangents = true;
        return s;
    }
    return Status::Error("a key is a list or an object");
}

Result<AnimationCurve> ParseAnimationCurve(const json& j) {
    const json* keys = &j;
    WrapMode pre = WrapMode::Clamp, post = WrapMode::Clamp;
    bool linear = false;
    if (j.is_object()) {
        for (const auto& [name, v] : j.items())
            if (name != "keys" && name != "pre" && name != "post" && name != "tangents")
                return Status::Error("unknown curve field '" + ShownValue::Of(name) + "'");
        if (!j.contains("keys")) return Status::Error("a curve needs \"keys\"");
        keys = &j["keys"];
        int v = 0;
        if (j.contains("pre")) {
            Status s = ParseEnumValue(j["pre"], EnumNames<WrapMode>::Table(), v);
            if (!s) return Status::Error("pre: " + s.message());
            pre = static_cast<WrapMode>(v);
        }
        if (j.contains("post")) {
            Status s = ParseEnumValue(j["post"], EnumNames<WrapMode>::Table(), v);
            if (!s) return Status::Error("post: " + s.message());
            post = static_cast<WrapMode>(v);
        }
        if (j.contains("tangents")) {
            const json& t = j["tangents"];
            // A value that is not a string equals neither word, so it ends in the error as well.
            if (t == "linear")
                linear = true;
            else if (t != "flat")
                return Status::Error("tangents: expected \"flat\" or \"linear\"");
        }
    }
    if (!keys->is_array()) return Status::Error("expected a curve: a list of keys or {\"keys\": [...]}");
    std::vector<Keyframe> out(keys->size());
    std::vector<bool> given(keys->size());
    for (size_t i = 0; i < keys->size(); ++i) {
        bool g = false;
        Status s = ParseKey((*keys)[i], out[i], g);
        if (!s) return Status::Error("keys[" + std::to_string(i) + "]: " + s.message());
        given[i] = g;
        // Equal times pass, since they describe a jump. As the times do not decrease, sorting in
        // the constructor leaves the order as written.
        if (i > 0 && out[i].time < out[i - 1].time)
            return Status::Error("keys[" + std::to_string(i) + "]: times must not decrease");
    }
    if (linear)
        for (size_t i = 0; i < out.size(); ++i) {
            // A key with its own tangents is left alone, even though its neighbours still use its
            // time and value for their slopes.
            if (given[i]) continue;
            auto slope = [&](size_t a, size_t b) {
                float dt = out[b].time - out[a].time;
                return dt > 0 ? (out[b].value - out[a].value) / dt : 0.0f;
            };
            // The first key has no left neighbour and the last no right one, so those outer slopes
            // stay 0. For (0, 0), (1, 2), (3, 2) the middle key gets 2 on the left and 0 on the
            // right.
            if (i > 0) out[i].inTangent = slope(i - 1, i);
            if (i + 1 < out.size()) out[i].outTangent = slope(i, i + 1);
        }
    return AnimationCurve(std::move(out), pre, post);
}

Status FieldTraits<AnimationCurve>::Parse(const json& j, AnimationCurve& out, FieldContext&) {
    Result<AnimationCurve> r = ParseAnimationCurve(j);
    if (!r) return r.status();
    // Assigned after a successful parse, so an error leaves the field's earlier value in place.
    out = std::move(*r);
    return Status::Ok();
}

}  // namespace engine
