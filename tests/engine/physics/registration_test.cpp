/*
 * Fills a local registry with the physics component types, creates a rigidbody and a capsule by
 * their registered names, and feeds them JSON values through the looked-up field setters. The
 * typed getters then show whether each value arrived. Registration must come before any lookup,
 * and a setter is found with the type entry that also created the component.
 */
#include <gtest/gtest.h>

#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/register_physics_components.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/component_registry.h"

namespace engine::testing {
namespace {

// Drops whatever a setter defers, so a field that waits for a later fixup would stay unset here.
struct NoRefs : FieldContext {
    void Defer(Fixup) override {}
};

// Template fields reach the components through their setters.
TEST(PhysicsRegistration, TemplateFieldsSetTheComponents) {
    ComponentRegistry registry;
    RegisterPhysicsComponents(registry);
    NoRefs ctx;
    auto set = [&](Component& c, const ComponentRegistry::TypeInfo& type, const char* field,
                   nlohmann::json value) {
        const auto* setter = registry.FindField(type, field);
        // A failed ASSERT returns from this lambda alone: the null setter is not called, but the
        // test body goes on.
        ASSERT_NE(setter, nullptr) << field;
        EXPECT_TRUE((*setter)(c, value, ctx).ok()) << field;
    };
    const auto* rbType = registry.Find("Rigidbody");
    ASSERT_NE(rbType, nullptr);
    auto rb = rbType->create();
    set(*rb, *rbType, "isKinematic", true);
    set(*rb, *rbType, "drag", 4.5);
    set(*rb, *rbType, "freezeRotation", true);
    set(*rb, *rbType, "collisionDetection", "Continuous");
    // The cast is unchecked and relies on the name "Rigidbody" creating exactly that type.
    auto& body = static_cast<Rigidbody&>(*rb);
    EXPECT_TRUE(body.isKinematic());
    EXPECT_FLOAT_EQ(body.drag(), 4.5f);
    EXPECT_TRUE(body.freezeRotation());
    EXPECT_EQ(body.collisionDetection(), Rigidbody::CollisionDetection::Continuous);

    const auto* capType = registry.Find("CapsuleCollider");
    ASSERT_NE(capType, nullptr);
    auto cap = capType->create();
    set(*cap, *capType, "center", nlohmann::json::array({0, 1, 0}));
    set(*cap, *capType, "isTrigger", true);
    set(*cap, *capType, "direction", 2);
    auto& capsule = static_cast<CapsuleCollider&>(*cap);
    EXPECT_EQ(capsule.center(), vec3(0, 1, 0));
    EXPECT_TRUE(capsule.isTrigger());
    EXPECT_EQ(capsule.direction(), 2);
    EXPECT_NE(registry.Find("BoxCollider"), nullptr);
    EXPECT_NE(registry.Find("SphereCollider"), nullptr);
}

}  // namespace
}  // namespace engine::testing
