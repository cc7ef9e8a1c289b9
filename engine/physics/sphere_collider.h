#pragma once
#include "engine/physics/collider.h"

namespace engine {

// A sphere; its world radius is `radius` times the largest axis of the object's scale.
class SphereCollider : public Collider {
  public:
    SphereCollider() : Collider(Kind::Sphere) {}
    float radius() const { return radius_; }
    void SetRadius(float r);

  private:
    float radius_ = 0.5f;
};

}  // namespace engine
