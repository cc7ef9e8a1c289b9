/*
 * Turns the static colliders below a surface into boxes, builds a mesh from them and publishes the
 * surface as the active one. Agents and obstacles find it through Active, which gives null until a
 * build has succeeded.
 */
#include "engine/nav/nav_mesh_surface.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh_obstacle.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/game_object.h"

namespace engine {

namespace {

Ref<NavMeshSurface>& ActiveSurface() {
    static Ref<NavMeshSurface> active;
    return active;
}

// A static solid collider as a box of the nav mesh's geometry (spheres and capsules by their bounds).
void AddCollider(NavMeshGeometry& geometry, const Collider& c) {
    const Transform& t = c.transform();
    vec3 scale = t.lossyScale();
    // Extents need positive scale, while the centre offset below keeps the sign so that a mirrored
    // object's collider lands on the right side.
    vec3 s = glm::abs(scale);
    quat rot = t.rotation();
    vec3 half(0);
    switch (c.kind()) {
        case Collider::Kind::Box:
            half = static_cast<const BoxCollider&>(c).size() * s * 0.5f;
            break;
        case Collider::Kind::Sphere:
            // The largest axis sets the radius: radius 0.5 at scale (1, 2, 1) gives half extents
            // of 1 all round.
            half = vec3(static_cast<const SphereCollider&>(c).radius() * std::max({s.x, s.y, s.z}));
            break;
        case Collider::Kind::Capsule: {
            const auto& cap = static_cast<const CapsuleCollider&>(c);
            int axis = cap.direction();
            // The two axes across the capsule: for direction 1 these are 2 and 0.
            float r = cap.radius() * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            half = vec3(r);
            // A capsule is at least as long as its two caps, so the half length does not drop
            // below the radius.
            half[axis] = std::max(cap.height() * s[axis] * 0.5f, r);
            break;
        }
    }
    glm::mat4 pose =
        glm::translate(glm::mat4(1), t.position() + rot * (c.center() * scale)) * glm::mat4_cast(rot);
    geometry.AddBox(pose, half, c.GetComponent<NavMeshObstacle>() == nullptr);
}

}  // namespace

NavMeshSurface::~NavMeshSurface() = default;

NavMeshSurface* NavMeshSurface::Active() {
    return ActiveSurface().get();
}

Status NavMeshSurface::Build() {
    NavMeshGeometry geometry;
    for (Collider* c : gameObject().GetComponentsInChildren<Collider>())
        if (c->enabled() && !c->isTrigger() && !c->attachedRigidbody()) AddCollider(geometry, *c);
    auto built = NavMesh::Build(geometry, settings);
    if (!built) {
        Log::Error("NavMeshSurface on ", name(), ": ", built.message());
        return built.status();
    }
    // Replaced only after success. The previous mesh is freed here, so a pointer taken from
    // navMesh() must not be kept across a build.
    mesh_ = std::move(*built);
    ActiveSurface() = Ref<NavMeshSurface>(this);
    return Status::Ok();
}

void NavMeshSurface::Awake() {
    // A level whose mesh cannot be built is logged by Build; its agents then stand still.
    static_cast<void>(Build());
}

void NavMeshSurface::OnDestroy() {
    // An older surface being destroyed must not clear a newer one that has taken its place.
    if (ActiveSurface() == this) ActiveSurface().reset();
}

}  // namespace engine
