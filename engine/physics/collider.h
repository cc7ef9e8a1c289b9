#pragma once
#include <cstdint>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class Rigidbody;
class PhysicsWorld;

// A collision shape on an object. Its pose is the object's world pose with `center` as a local offset,
// scaled by the object's lossy scale. A collider belongs to the nearest Rigidbody on its object or an
// ancestor; without one it is static. It takes part while its object is active and it is enabled.
class Collider : public Component {
  public:
    enum class Kind : uint8_t { Box, Sphere, Capsule };

    ~Collider() override;

    Kind kind() const { return kind_; }
    vec3 center() const { return center_; }
    void SetCenter(const vec3& c);
    bool isTrigger() const { return isTrigger_; }
    void SetIsTrigger(bool trigger);
    // The body this collider moves with, or null for a static collider.
    Rigidbody* attachedRigidbody() const;

    void OnEnable() override;
    void OnDisable() override;

  protected:
    explicit Collider(Kind kind) : kind_(kind) {}
    // The shape changed while registered: the world rebuilds it before the next query or step.
    void ShapeChanged();

  private:
    friend class PhysicsWorld;
    Kind kind_;
    vec3 center_{0};
    bool isTrigger_ = false;
    int slot_ = -1;  // index in the world's collider table while registered
};

}  // namespace engine
