#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A capsule along a local axis (`direction` 0 = X, 1 = Y, 2 = Z) of total length `height` (caps
// included, at least 2 × radius).
class CapsuleCollider : public Collider {
  public:
    CapsuleCollider() : Collider(Kind::Capsule) {}
    float radius() const { return radius_; }
    void SetRadius(float r);
    float height() const { return height_; }
    void SetHeight(float h);
    int direction() const { return direction_; }
    void SetDirection(int axis);  // 0, 1 or 2; others are logged and ignored

  private:
    float radius_ = 0.5f;
    float height_ = 2.0f;
    int direction_ = 1;
};

}  // namespace engine
