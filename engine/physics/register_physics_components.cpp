/*
 * Builds the parsers that carry template JSON into physics components. Each parser reads a value
 * into a local, and calls the component's setter only when parsing succeeded, so a bad field
 * leaves the component as it was and its Status goes back to the caller. Going through setters
 * keeps their checks and their notice to the physics world in force.
 */
#include "engine/physics/register_physics_components.h"

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/component_registry.h"

namespace engine {

// The numbers must equal the enum's values, Discrete 0 and Continuous 1. The table is built on the
// first call and shared by later ones.
template <>
struct EnumNames<Rigidbody::CollisionDetection> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {{"Discrete", 0}, {"Continuous", 1}};
        return t;
    }
};

namespace {

// A template field written through the component's setter.
template <class T = void, class C, class V>
auto Setter(void (C::*set)(V)) {
    using Value = std::remove_cvref_t<V>;
    using Target = std::conditional_t<std::is_void_v<T>, C, T>;
    // Target is the setter's own class unless T names another.
    // Setter<BoxCollider>(&Collider::SetCenter) thus takes a BoxCollider& and calls the inherited
    // setter.
    return [set](Target& c, const nlohmann::json& j, FieldContext& ctx) {
        Value v{};
        Status s = FieldTraits<Value>::Parse(j, v, ctx);
        if (s.ok()) (c.*set)(v);
        return s;
    };
}

// A collider's size, radius or height: a negative one gives the physics an inside-out shape.
template <class C, class V>
auto SizeSetter(void (C::*set)(V)) {
    using Value = std::remove_cvref_t<V>;
    return [set](C& c, const nlohmann::json& j, FieldContext& ctx) {
        Value v{};
        Status s = FieldTraits<Value>::Parse(j, v, ctx);
        if (!s.ok()) return s;
        if constexpr (std::is_same_v<Value, float>) {
            if (v < 0.0f) return Status::Error("expected a size of zero or more");
        } else {
            // The other sizes are vectors: one negative component refuses the whole value, so (1,
            // -2, 1) stops at i = 1 and sets nothing. Zero passes.
            for (int i = 0; i < 3; ++i)
                if (v[i] < 0.0f) return Status::Error("expected a size of zero or more");
        }
        (c.*set)(v);
        return s;
    };
}

template <class T>
void ColliderFields(ComponentRegistry::Builder<T>& b) {
    // These setters belong to Collider, so T is passed to make the parsers accept the concrete
    // type.
    b.Custom("center", Setter<T>(&Collider::SetCenter))
        .Custom("isTrigger", Setter<T>(&Collider::SetIsTrigger));
}

}  // namespace

void RegisterPhysicsComponents(ComponentRegistry& registry) {
    registry.Register<Rigidbody>("Rigidbody")
        .Custom("mass", Setter(&Rigidbody::SetMass))
        .Custom("drag", Setter(&Rigidbody::SetDrag))
        .Custom("angularDrag", Setter(&Rigidbody::SetAngularDrag))
        .Custom("useGravity", Setter(&Rigidbody::SetUseGravity))
        .Custom("isKinematic", Setter(&Rigidbody::SetIsKinematic))
        .Custom("collisionDetection", Setter(&Rigidbody::SetCollisionDetection))
        .Custom("freezeRotation",
                [](Rigidbody& b, const nlohmann::json& j, FieldContext& ctx) {
                    bool all = false;
                    Status s = FieldTraits<bool>::Parse(j, all, ctx);
                    if (s.ok()) b.SetFreezeRotation(all);
                    return s;
                })
        .Custom("freezeRotationAxes", [](Rigidbody& b, const nlohmann::json& j, FieldContext& ctx) {
            // Any nonzero component locks its axis: (0, 1, 0) locks y and unlocks x and z. This
            // field and freezeRotation both write all three locks, so the one applied last
            // decides.
            vec3 axes{0};
            Status s = FieldTraits<vec3>::Parse(j, axes, ctx);
            if (s.ok()) b.SetFreezeRotation(axes.x != 0, axes.y != 0, axes.z != 0);
            return s;
        });

    // Kept in a variable because ColliderFields takes the builder by non-const reference.
    auto box = registry.Register<BoxCollider>("BoxCollider");
    ColliderFields(box);
    box.Custom("size", SizeSetter(&BoxCollider::SetSize));

    auto sphere = registry.Register<SphereCollider>("SphereCollider");
    ColliderFields(sphere);
    sphere.Custom("radius", SizeSetter(&SphereCollider::SetRadius));

    auto capsule = registry.Register<CapsuleCollider>("CapsuleCollider");
    ColliderFields(capsule);
    capsule.Custom("radius", SizeSetter(&CapsuleCollider::SetRadius))
        .Custom("height", SizeSetter(&CapsuleCollider::SetHeight))
        .Custom("direction", Setter(&CapsuleCollider::SetDirection));
}

}  // namespace engine
