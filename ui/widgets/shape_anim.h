#pragma once
#include "engine/scene/component.h"

namespace ui {

// Ramps the weight of blend shape Index of the object's renderer on frame time: up at Speed per second
// until it reaches 100 (Play), or down until it reaches 0 (PlayReflect). The weight is not clamped, so
// the last step may pass the bound by up to one frame's change.
class ShapeAnim : public engine::Component {
  public:
    int Index = 0;
    float Speed = 20;

    void Play() { Begin(Speed); }
    void PlayReflect() { Begin(-Speed); }
    bool isPlaying() const { return IsPlaying; }

    void Update() override;

  private:
    void Begin(float speed);
    bool IsPlaying = false;
    float CurSpeed = 0;
};

}  // namespace ui
