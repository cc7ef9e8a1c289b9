/*
 * Builds ready-made tweens for position, scale, alpha and fill by joining a getter, a setter and a
 * curve in a FunctionTween. Make binds the tween to its target, so it ends when the target is
 * destroyed, and gives it to the TweenManager. Nothing is read from the target's property at
 * creation: the start value is taken when the tween first runs, so a delay, ease or loops can
 * still be set on the returned reference.
 */
#include "engine/tween/tweens.h"

#include <cmath>
#include <memory>

#include "engine/tween/function_tween.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/graphic.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"

namespace engine {

namespace {

// The manager owns the result. The returned reference is for chaining settings and dangles once
// the manager drops the tween, so longer-lived holders need a Ref.
template <class V, class T>
Tween& Make(T& target, float duration, std::function<V()> get, std::function<void(const V&)> set,
            std::function<V(const V&, float)> curve) {
    auto tw = std::make_unique<FunctionTween<V>>(duration, std::move(get), std::move(set), std::move(curve));
    tw->SetTarget(Ref<Object>(static_cast<Object*>(&target)));
    return TweenManager::Instance().Add(std::move(tw));
}

// Getter and setter through a weak handle: a dead target is never touched (the tween is dropped first).
template <class T, class V>
std::pair<std::function<V()>, std::function<void(const V&)>> Access(T& target, V (*get)(T&),
                                                                    void (*set)(T&, const V&)) {
    Ref<T> ref(&target);
    return {[ref, get]() {
                T* t = ref.get();
                return t ? get(*t) : V{};
            },
            [ref, set](const V& v) {
                if (T* t = ref.get()) set(*t, v);
            }};
}

// The end value is fixed when the tween is made, the start value when it starts: from 10 to 30, t
// = 0.25 gives 15.
template <class V>
std::function<V(const V&, float)> LerpTo(V to) {
    return [to](const V& from, float t) { return from + (to - from) * t; };
}

// A fading sine that is 0 at both ends, so a punched property returns to its start value. vibrato
// is the number of half swings, at least 1: with 2, the wave is positive up to t = 0.5 and
// negative after it. elasticity scales only the negative swings, and 0 removes them. With vibrato
// 1, t = 0.5 gives (1 - 0.5) * 1 = 0.5.
float PunchWave(float t, int vibrato, float elasticity) {
    float w = std::sin(kPi * static_cast<float>(std::max(vibrato, 1)) * t);
    if (w < 0) w *= elasticity;
    return (1 - t) * w;
}

// These wrappers give the member accessors the plain function signatures that Access takes.
vec2 GetAnchor(RectTransform& r) {
    return r.anchoredPosition();
}
void SetAnchor(RectTransform& r, const vec2& v) {
    r.SetAnchoredPosition(v);
}
vec3 GetLocal(Transform& t) {
    return t.localPosition();
}
void SetLocal(Transform& t, const vec3& v) {
    t.SetLocalPosition(v);
}
vec3 GetScale(Transform& t) {
    return t.localScale();
}
void SetScale(Transform& t, const vec3& v) {
    t.SetLocalScale(v);
}

}  // namespace

Tween& Tweens::AnchorPos(RectTransform& r, vec2 to, float duration) {
    auto [get, set] = Access<RectTransform, vec2>(r, GetAnchor, SetAnchor);
    return Make<vec2>(r, duration, get, set, LerpTo(to));
}

// Drives x alone. The curve reads the current y at each step and writes it back, so an AnchorPosY
// tween can run on the same rect at the same time; taking y from the start value would undo the
// other tween's work.
Tween& Tweens::AnchorPosX(RectTransform& r, float x, float duration) {
    auto [get, set] = Access<RectTransform, vec2>(r, GetAnchor, SetAnchor);
    Ref<RectTransform> ref(&r);
    return Make<vec2>(r, duration, get, set, [x, ref](const vec2& from, float t) {
        RectTransform* rt = ref.get();
        return vec2(from.x + (x - from.x) * t, rt ? rt->anchoredPosition().y : from.y);
    });
}

// The counterpart of AnchorPosX: x is read back at each step and only y follows the curve.
Tween& Tweens::AnchorPosY(RectTransform& r, float y, float duration) {
    auto [get, set] = Access<RectTransform, vec2>(r, GetAnchor, SetAnchor);
    Ref<RectTransform> ref(&r);
    return Make<vec2>(r, duration, get, set, [y, ref](const vec2& from, float t) {
        RectTransform* rt = ref.get();
        return vec2(rt ? rt->anchoredPosition().x : from.x, from.y + (y - from.y) * t);
    });
}

// The current x and z are kept at each step, so other code can move the transform along those axes
// meanwhile.
Tween& Tweens::LocalMoveY(Transform& tr, float y, float duration) {
    auto [get, set] = Access<Transform, vec3>(tr, GetLocal, SetLocal);
    Ref<Transform> ref(&tr);
    return Make<vec3>(tr, duration, get, set, [y, ref](const vec3& from, float t) {
        Transform* tt = ref.get();
        vec3 now = tt ? tt->localPosition() : from;
        return vec3(now.x, from.y + (y - from.y) * t, now.z);
    });
}

// Moves in a straight line to `end` and adds equal hops on y; fewer than one jump counts as one.
Tween& Tweens::JumpAnchorPos(RectTransform& r, vec2 end, float power, int jumps, float duration) {
    auto [get, set] = Access<RectTransform, vec2>(r, GetAnchor, SetAnchor);
    int n = std::max(jumps, 1);
    return Make<vec2>(r, duration, get, set, [end, power, n](const vec2& from, float t) {
        vec2 base = from + (end - from) * t;
        // Progress within the current hop: with n = 2, t = 0.75 gives 0.5, the top of the second
        // hop. It is 0 at the end, so the tween lands exactly on `end`.
        float f = t >= 1 ? 0 : t * static_cast<float>(n) - std::floor(t * static_cast<float>(n));
        // 4f(1 - f) is a parabola that peaks at 1 for f = 0.5, which makes `power` the height of a
        // hop; f = 0.25 gives three quarters of it.
        return base + vec2(0, power * 4 * f * (1 - f));
    });
}

// The offset is added to the stored start value, not to the current position, so steps do not pile
// up.
Tween& Tweens::PunchAnchorPos(RectTransform& r, vec2 punch, float duration, int vibrato, float elasticity) {
    auto [get, set] = Access<RectTransform, vec2>(r, GetAnchor, SetAnchor);
    return Make<vec2>(r, duration, get, set, [=](const vec2& from, float t) {
        return from + punch * PunchWave(t, vibrato, elasticity);
    });
}

// Works on the local position, so `punch` is measured in the parent's space.
Tween& Tweens::PunchPosition(Transform& tr, vec3 punch, float duration, int vibrato, float elasticity) {
    auto [get, set] = Access<Transform, vec3>(tr, GetLocal, SetLocal);
    return Make<vec3>(tr, duration, get, set, [=](const vec3& from, float t) {
        return from + punch * PunchWave(t, vibrato, elasticity);
    });
}

// `punch` is added to the scale, not multiplied: scale 1, punch 0.2 and vibrato 1 give 1.1 at t =
// 0.5.
Tween& Tweens::PunchScale(Transform& tr, vec3 punch, float duration, int vibrato, float elasticity) {
    auto [get, set] = Access<Transform, vec3>(tr, GetScale, SetScale);
    return Make<vec3>(tr, duration, get, set, [=](const vec3& from, float t) {
        return from + punch * PunchWave(t, vibrato, elasticity);
    });
}

// `to` is the final local scale, not a factor on the present one.
Tween& Tweens::Scale(Transform& tr, vec3 to, float duration) {
    auto [get, set] = Access<Transform, vec3>(tr, GetScale, SetScale);
    return Make<vec3>(tr, duration, get, set, LerpTo(to));
}

// One loop is half a cycle, so a halfPeriod of 0.5 gives one full swing a second. It runs until
// killed or until its target is destroyed; in a sequence it is cut to a single pass.
Tween& Tweens::Pulse(Transform& tr, vec3 to, float halfPeriod) {
    return Scale(tr, to, halfPeriod).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::Linear);
}

// Starts from the alpha found when the tween first runs, so after an unfinished fade is killed a
// new one continues without a jump.
Tween& Tweens::Fade(Graphic& g, float to, float duration) {
    Ref<Graphic> ref(&g);
    return Make<float>(
        g, duration,
        [ref] {
            Graphic* x = ref.get();
            return x ? x->alpha() : 0.0f;
        },
        [ref](const float& a) {
            if (Graphic* x = ref.get()) x->SetAlpha(a);
        },
        LerpTo(to));
}

Tween& Tweens::Fade(CanvasGroup& g, float to, float duration) {
    Ref<CanvasGroup> ref(&g);
    return Make<float>(
        g, duration,
        [ref] {
            CanvasGroup* x = ref.get();
            return x ? x->alpha() : 0.0f;
        },
        [ref](const float& a) {
            if (CanvasGroup* x = ref.get()) x->SetAlpha(a);
        },
        LerpTo(to));
}

// `to` is not clamped here; values outside 0..1 reach SetFillAmount as they are.
Tween& Tweens::Fill(Image& image, float to, float duration) {
    Ref<Image> ref(&image);
    return Make<float>(
        image, duration,
        [ref] {
            Image* x = ref.get();
            return x ? x->fillAmount() : 0.0f;
        },
        [ref](const float& a) {
            if (Image* x = ref.get()) x->SetFillAmount(a);
        },
        LerpTo(to));
}

// `get` and `set` are called without a weak handle around them; `target` only decides how long the
// tween lives. Whatever they capture must therefore last as long as the tween does.
Tween& Tweens::Float(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                     float duration) {
    return Make<float>(
        target, duration, std::move(get), [set](const float& v) { set(v); }, LerpTo(to));
}

// The sequence is already in the manager while still empty, so add its parts before the next step:
// with a duration of 0 it would complete in that step and be dropped.
Sequence& Tweens::NewSequence() {
    return TweenManager::Instance().Add(std::make_unique<Sequence>());
}

}  // namespace engine
