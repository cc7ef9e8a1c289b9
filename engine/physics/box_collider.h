#pragma once
#include "engine/physics/collider.h"

namespace engine {

// An oriented box of full size `size` (local units).
class BoxCollider : public Collider {
  public:
    BoxCollider() : Collider(Kind::Box) {}
    vec3 size() const { return size_; }
    void SetSize(const vec3& s);

  private:
    vec3 size_{1};
};

}  // namespace engine
