#pragma once
#include <functional>

#include "engine/core/math.h"
#include "engine/tween/sequence.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;
class RectTransform;
class Transform;

// Makers of the tweens the screens use. Each tween targets the component it changes, so
// TweenManager::Kill(&component) stops it, and it dies with that component.
//
// Our formulas, t the eased progress 0..1:
// - jump: the base moves linearly start -> end; y adds power * 4 f (1 - f), f = fract(t * jumps),
//   so each jump is a parabola peaking at `power` and the tween ends exactly at `end`;
// - punch: value = start + punch * (1 - t) * w, w = sin(pi * vibrato * t) with the backward half-waves
//   scaled by elasticity (0: no swing back, 1: full); it returns exactly to the start at t = 1.
class Tweens {
  public:
    static Tween& AnchorPos(RectTransform& r, vec2 to, float duration);
    static Tween& AnchorPosX(RectTransform& r, float x, float duration);
    static Tween& AnchorPosY(RectTransform& r, float y, float duration);
    // The rectangle's local y (its pivot in the parent's space).
    static Tween& LocalMoveY(Transform& t, float y, float duration);
    static Tween& JumpAnchorPos(RectTransform& r, vec2 end, float power, int jumps, float duration);
    static Tween& PunchAnchorPos(RectTransform& r, vec2 punch, float duration, int vibrato = 10,
                                 float elasticity = 1);
    static Tween& PunchPosition(Transform& t, vec3 punch, float duration, int vibrato = 10,
                                float elasticity = 1);
    static Tween& PunchScale(Transform& t, vec3 punch, float duration, int vibrato = 10,
                             float elasticity = 1);
    static Tween& Scale(Transform& t, vec3 to, float duration);
    // Endless back-and-forth between the current scale and `to`, `halfPeriod` each way, linear.
    static Tween& Pulse(Transform& t, vec3 to, float halfPeriod);
    // Alpha of an image or a text.
    static Tween& Fade(Graphic& g, float to, float duration);
    static Tween& Fade(CanvasGroup& g, float to, float duration);
    static Tween& Fill(Image& image, float to, float duration);
    // Any float, owned by `target`.
    static Tween& Float(Object& target, std::function<float()> get, std::function<void(float)> set, float to,
                        float duration);
    static Sequence& NewSequence();
};

}  // namespace engine
