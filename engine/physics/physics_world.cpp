/*
 * Runs Bullet behind the engine's scene objects and answers scene queries from its own cached
 * shapes. Components register into slots, and a collider's attachment to Bullet is put off until a
 * step or query needs it. A step pulls changed transforms in, simulates, writes poses back, sweeps
 * continuous bodies and turns contact points into pairs, whose enter and exit events wait in a
 * queue for the contacts stage. Queries use Bullet's broadphase to find candidates and leave the
 * exact tests to ShapeQuery, except for one reference raycast that takes its hits from Bullet.
 */
#include "engine/physics/physics_world.h"

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <utility>

#include <btBulletDynamicsCommon.h>

#include "engine/core/log.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_layers.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape_query.h"
#include "engine/physics/sphere_collider.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// Lower bound for box half extents and for sphere and capsule radii, so that a zero size or scale
// still gives Bullet a shape with some volume. A box of size (2, 0, 2) gets half extents (1,
// 0.001, 1).
constexpr float kMinExtent = 1e-3f;
// Steps within which a new, unmoving proxy reaches the broadphase's fixed set (its stage count, plus one).
constexpr int kFixedSetSteps = btDbvtBroadphase::STAGECOUNT + 1;

btVector3 ToBt(const vec3& v) {
    return {v.x, v.y, v.z};
}
vec3 FromBt(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
btQuaternion ToBt(const quat& q) {
    return {q.x, q.y, q.z, q.w};
}
quat FromBt(const btQuaternion& q) {
    // This constructor takes w first, whereas btQuaternion takes it last; mixing the two up still
    // compiles and yields a wrong rotation.
    return quat(q.w(), q.x(), q.y(), q.z());
}
btTransform Pose(const vec3& p, const quat& q) {
    return btTransform(ToBt(q), ToBt(p));
}

// The order of the arguments does not matter: the smaller slot goes into the upper 32 bits, so (7,
// 3) and (3, 7) both give 3 << 32 | 7, and a contact reported from either side lands on the same
// PairRec. Slots must not be negative.
uint64_t PairKey(int a, int b) {
    if (a > b) std::swap(a, b);
    return (static_cast<uint64_t>(static_cast<uint32_t>(a)) << 32) | static_cast<uint32_t>(b);
}

// One entry per live world, added by its constructor and erased by its destructor. A
// function-local static is built on first use, so it does not depend on the initialisation order
// of source files.
std::vector<std::pair<Engine*, PhysicsWorld*>>& Registry() {
    static std::vector<std::pair<Engine*, PhysicsWorld*>> r;
    return r;
}

// Each step scales velocity by 1 / (1 + drag × dt); Bullet scales it by (1 − damping)^dt.
float DampingFromDrag(float drag) {
    if (drag <= 0) return 0;
    const float dt = Time::kFixedDeltaTime;
    float perStep = 1.0f / (1.0f + drag * dt);
    // Solves (1 - damping)^dt = perStep for damping. With drag 1 and a step of 0.02 s, perStep is
    // 1 / 1.02 = 0.9804, its 50th power is 0.3715 and the damping 0.6285; Bullet's 0.3715^0.02
    // gives 0.9804 back.
    return std::clamp(1.0f - std::pow(perStep, 1.0f / dt), 0.0f, 1.0f);
}

enum class EventKind : uint8_t { TriggerEnter, TriggerExit, CollisionEnter, CollisionExit };

// A shape that some ray of a fan may hit, with its bounds and bounding sphere.
// A shape the rays of a fan may hit; positions relative to the fan's origin.
struct FanCandidate {
    // Points into the collider table, so it holds only for the query that collected it.
    const WorldShape* shape;
    vec3 lo, hi;  // bounds, padded
    vec3 center;  // of the bounding sphere
    float radius, radius2;
    float distance;  // from the origin to the centre
    // Zero when the origin lies inside the sphere. Candidates are sorted by it, and a ray whose
    // best is already smaller can skip the shape.
    float near;      // from the origin to the sphere
};

// A fan's rays, one array per component so that a candidate is tested against many of them in one
// plain loop, grouped into narrow cones of neighbouring rays so that a candidate is tested only against
// the rays of the cones its bounding sphere meets.
struct FanScratch {
    // Rays [begin, end) of one set, all within the cone about `axis` of the given half-angle.
    struct Cone {
        // The range may include rays without a direction; their negative best keeps them out of
        // the tests.
        size_t begin, end;
        vec3 axis;
        float cosAngle, sinAngle;
        float reach;  // the farthest any of its rays may still hit, at first their maximum distance
    };
    // Counts every ray of the range, those without a direction included.
    static constexpr size_t kConeRays = 32;
    static constexpr float kConeSpread = 0.707f;  // a cone's rays stay within 45° of its first

    std::vector<float> dx, dy, dz;  // unit directions
    std::vector<float> ix, iy, iz;  // their inverses, large where a component is zero
    std::vector<float> best;        // closest hit so far; negative for a ray that hits nothing
    // As wide as a float, which lets the marking loop in RaycastFans work on these flags and the
    // float arrays in step.
    std::vector<int32_t> open;      // whether the candidate at hand needs the exact test
    std::vector<Cone> cones;

    // Sizes the arrays for n rays but leaves old values in place, so Set has to run for each index
    // before Invert, AddCones or the search reads it.
    void Resize(size_t n) {
        for (auto* v : {&dx, &dy, &dz, &ix, &iy, &iz, &best}) v->resize(n);
        open.assign(n, 0);
        cones.clear();
    }
    // Ray i: the direction scaled to unit length, and the maximum distance as its best. A ray with no
    // direction gets a negative best, which no candidate is ever tested against. Whether the ray has a
    // direction.
    bool Set(size_t i, vec3 d, float maxDistance) {
        float& x = dx[i];
        float& y = dy[i];
        float& z = dz[i];
        x = d.x, y = d.y, z = d.z;
        const float length2 = x * x + y * y + z * z;
        // Written as a negated comparison so that a direction with a NaN component is also treated
        // as none.
        if (!(length2 > 1e-16f)) {
            x = y = z = 0;
            best[i] = -1;
            return false;
        }
        best[i] = maxDistance;
        // Directions mostly come in of unit length already; within rounding they are kept as they
        // are, which moves an answer by micrometres.
        if (std::fabs(length2 - 1) > 1e-6f) {
            // The maximum distance stays in world units however long the direction was: (0, 0, 2)
            // has length2 4, scale 0.5 and becomes (0, 0, 1), with `best` unchanged.
            const float scale = 1 / std::sqrt(length2);
            x *= scale;
            y *= scale;
            z *= scale;
        }
        return true;
    }
    // Every ray's componentwise inverse, large where a component is zero. Written so that it compiles
    // to vector code: a zero is nudged rather than selected around.
    void Invert() {
        const size_t n = best.size();
        const float *x = dx.data(), *y = dy.data(), *z = dz.data();
        float *inx = ix.data(), *iny = iy.data(), *inz = iz.data();
        // For a zero component, 1 / (0 + kNudge) is BT_LARGE_FLOAT; the others add 0 and stay
        // exact. The result must be finite, because the bounds test multiplies by it and a bound
        // of 0 times infinity would be NaN.
        constexpr float kNudge = 1 / BT_LARGE_FLOAT;
        for (size_t i = 0; i < n; ++i) {
            inx[i] = 1 / (x[i] + static_cast<float>(x[i] == 0) * kNudge);
            iny[i] = 1 / (y[i] + static_cast<float>(y[i] == 0) * kNudge);
            inz[i] = 1 / (z[i] + static_cast<float>(z[i] == 0) * kNudge);
        }
    }
    vec3 Direction(size_t i) const { return {dx[i], dy[i], dz[i]}; }
    // Cones over rays [begin, end) of one set; rays that hit nothing belong to none.
    void AddCones(size_t begin, size_t end, float maxDistance) {
        size_t i = begin;
        // Groups greedily in the order given: a cone ends at 32 rays or at the first ray more than
        // 45° from its first one. Forty rays close together give [0, 32) and [32, 40). Directions
        // that jump about give many short cones, which costs speed but does not change an answer.
        while (i < end) {
            if (best[i] < 0) {
                ++i;
                continue;
            }
            const vec3 first = Direction(i);
            vec3 sum(0);
            size_t j = i;
            // The first ray passes its own spread test, so j ends beyond i and the outer loop
            // always advances.
            for (; j < end && j - i < kConeRays; ++j) {
                if (best[j] < 0) continue;
                if (glm::dot(Direction(j), first) < kConeSpread) break;
                sum += Direction(j);
            }
            // The sum cannot vanish, since each ray added lies within 45° of the first. The cone
            // starts with angle zero and the loop below widens it to the ray farthest from the
            // axis.
            Cone c{i, j, glm::normalize(sum), 1, 0, maxDistance};
            for (size_t k = i; k < j; ++k)
                if (best[k] >= 0) c.cosAngle = std::min(c.cosAngle, glm::dot(Direction(k), c.axis));
            c.cosAngle = std::clamp(c.cosAngle - 1e-4f, -1.0f, 1.0f);  // rounding never narrows it
            c.sinAngle = std::sqrt(1 - c.cosAngle * c.cosAngle);
            cones.push_back(c);
            i = j;
        }
    }
};

}  // namespace

// ---------------------------------------------------------------------------------------------------
// Records

struct ColliderRec {
    // A freed record stays in the table with this false, because slots are indices and must not
    // shift.
    bool used = false;
    bool attached = false;     // placed into Bullet
    bool needsAttach = false;  // attachment or shape must be (re)built
    bool trigger = false;
    Collider::Kind kind = Collider::Kind::Box;
    // Resolved anew at each use and tested for null, so a pass skips a record whose component can
    // no longer be reached.
    Ref<Collider> ref;
    Ref<GameObject> go;
    // Also set for a trigger under a body: it has no place in the compound, but it follows the
    // body and counts as part of it.
    int body = -1;   // slot of the body it moves with
    // Must equal this collider's position in BodyRec::children; Detach renumbers the child that
    // takes over a freed index.
    int child = -1;  // index in that body's compound, for solid colliders
    std::unique_ptr<btConvexShape> shape;
    std::unique_ptr<btCollisionObject> object;  // own object: static colliders and triggers
    // Transform version last taken in; a different one makes SyncCollidersIn look at the collider
    // again.
    uint64_t version = 0;
    // Absolute world scale the shape was built with. The dimensions are baked into the Bullet
    // shape, so a change of scale means a rebuild.
    vec3 scale{1};
    WorldShape world;  // query cache
};

// One Rigidbody and its Bullet objects. The btRigidBody holds plain pointers to the compound and
// the motion state, so both are declared before it and thus destroyed after it.
struct BodyRec {
    bool used = false;
    bool kinematic = false;
    bool continuous = false;
    Ref<Rigidbody> ref;
    Ref<GameObject> go;
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btDefaultMotionState> motion;
    std::unique_ptr<btRigidBody> body;
    // Contact points and sweep results name a child only by its index, so this order has to match
    // the compound's exactly.
    std::vector<int> children;  // collider slots in compound order
    // Transform version after the last exchange with Bullet; a different one means that something
    // else moved the object since.
    uint64_t version = 0;
    // Set by MoveKinematic, used by the next step and cleared once the pose has reached the
    // transform. Position and rotation are tracked apart, so either can be moved alone.
    bool hasMovePos = false, hasMoveRot = false;
    vec3 movePos{0};
    quat moveRot{1, 0, 0, 0};
    // Pose before the current step, from which SweepContinuousBodies starts its sweeps.
    btTransform preStep = btTransform::getIdentity();
};

// State of two colliders from their first contact point until they part. `touching` is what the
// simulation found and `delivered` what the receivers have been told; the two differ between a
// step and the contacts stage, and only a delivered enter is followed by an exit.
struct PairRec {
    Ref<Collider> a, b;
    Ref<GameObject> goA, goB;
    int slotA = -1, slotB = -1;
    bool trigger = false;
    bool touching = false;
    bool delivered = false;  // the enter reached the receivers
    // Value of Impl::stamp in the step that last touched the pair. Steps count from 1, so 0 marks
    // a new record as untouched.
    uint32_t seen = 0;
    // Smallest contact distance within the step that `seen` names; negative means the shapes
    // penetrate.
    float minDistance = 0;
};

// Copies all that delivery needs, because the PairRec may be erased, or its key reused, before the
// contacts stage runs.
struct ContactEvent {
    EventKind kind;
    uint64_t key;
    bool enterDelivered;  // exits: whether the pair's enter had been delivered when the exit was queued
    Ref<Collider> a, b;
    Ref<GameObject> goA, goB;
};

// What the dispatcher and the broadphase need to know of one Bullet object.
struct ObjectInfo {
    // For a body, the layers of all its solid colliders combined; 0 if none can be determined,
    // which then meets nothing.
    uint32_t layers = 0;
    int body = -1;
    bool trigger = false;
    bool dynamic = false;
};

// Decides in each step, for each overlapping pair of Bullet objects, whether contacts are computed
// at all. It reads layers and body modes at that moment, through Impl::Info.
class FilteringDispatcher : public btCollisionDispatcher {
  public:
    FilteringDispatcher(btCollisionConfiguration* config, PhysicsWorld::Impl& world)
        : btCollisionDispatcher(config), world_(world) {}
    bool needsCollision(const btCollisionObject* a, const btCollisionObject* b) override;

  private:
    PhysicsWorld::Impl& world_;
};

// Pairs of fixed objects never produce anything; every other pair is filtered per step by the dispatcher,
// so that layer changes take effect without re-adding objects.
struct OverlapFilter : btOverlapFilterCallback {
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
        auto* a = static_cast<const btCollisionObject*>(p0->m_clientObject);
        auto* b = static_cast<const btCollisionObject*>(p1->m_clientObject);
        // A trigger under a body is flagged kinematic rather than static, so its pairs with static
        // colliders pass this filter.
        return !(a->isStaticObject() && b->isStaticObject());
    }
};

// Owns Bullet's world and the slot tables that tie it to components. A Bullet object leads back to
// its record through its user indices: a body keeps its slot in index 2, while a collider's own
// object keeps the collider slot in the first index and -1 in index 2.
struct PhysicsWorld::Impl {
    explicit Impl(PhysicsWorld& owner)
        : owner(owner), dispatcher(&config, *this), world(&dispatcher, &broadphase, &solver, &config) {
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Bullet now refreshes the bounds of active objects only and passes over sleeping static
        // ones, so code that moves one of those has to call updateSingleAabb itself.
        world.setForceUpdateAllAabbs(false);
        world.setGravity(btVector3(0, -9.81f, 0));
        dispatcher.setNearCallback(&Impl::NearCallback);
    }
    ~Impl() {
        // Bullet's world holds plain pointers to these objects, and the two tables are destroyed
        // before it because they are declared after it. Everything is therefore taken out of the
        // world first.
        for (auto& c : colliders)
            if (c.object && c.attached) world.removeCollisionObject(c.object.get());
        for (auto& b : bodies)
            if (b.body) world.removeRigidBody(b.body.get());
    }

    PhysicsWorld& owner;
    // Members are built in this order and destroyed in reverse. The dispatcher takes the
    // configuration, and the world takes pointers to all four members above it, so they must be
    // declared before it.
    btDefaultCollisionConfiguration config;
    FilteringDispatcher dispatcher;
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    btDiscreteDynamicsWorld world;
    OverlapFilter filter;
    vec3 gravity{0, -9.81f, 0};

    // Indexed by Collider::slot_. The vector only grows; freed slots wait in freeColliders for
    // reuse.
    std::vector<ColliderRec> colliders;
    std::vector<int> freeColliders;
    std::vector<BodyRec> bodies;
    std::vector<int> freeBodies;
    // Raised whenever a collider may need building or may belong to another body;
    // ResolveAttachments does nothing while it is false.
    bool attachPending = false;
    // RaycastFans' working space, kept for its capacity.
    std::vector<FanCandidate> fanCandidates;
    std::vector<std::pair<float, uint32_t>> fanOrder;  // the candidates nearest first
    FanScratch fanRays;
    int optimizeSteps = 0;  // steps after OptimizeBroadphase that rebuild the tree if the fixed set grew
    // Registered components, as opposed to the table sizes, which include freed slots.
    size_t colliderCount = 0, bodyCount = 0;

    // Keyed by PairKey of the two collider slots. Holds pairs that are close as well as pairs that
    // touch.
    std::unordered_map<uint64_t, PairRec> pairs;
    // Filled by steps and emptied by DispatchContacts, so several steps may add to it before
    // anything is delivered.
    std::vector<ContactEvent> events;
    uint32_t stamp = 0;

    // --- identification -------------------------------------------------------------------------

    static bool IsBodyObject(const btCollisionObject* o) { return o->getUserIndex2() >= 0; }

    // Calls f with the slot of every collider a broadphase proxy stands for: a body's colliders, or the
    // one collider of its own object.
    template <class F>
    void ForEachCollider(const btBroadphaseProxy* proxy, F&& f) const {
        auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
        if (IsBodyObject(obj)) {
            // A body's triggers are not among its children; they arrive through proxies of their
            // own.
            for (int s : bodies[static_cast<size_t>(obj->getUserIndex2())].children) f(s);
        } else if (obj->getUserIndex() >= 0) {
            f(obj->getUserIndex());
        }
    }

    int ColliderOf(const btCollisionObject* o, int childIndex) const {
        if (IsBodyObject(o)) {
            const BodyRec& b = bodies[static_cast<size_t>(o->getUserIndex2())];
            if (childIndex >= 0 && childIndex < static_cast<int>(b.children.size()))
                return b.children[static_cast<size_t>(childIndex)];
            // Without a usable child index, the answer is known only when the body has a single
            // collider; otherwise -1 tells the caller to ignore the hit.
            return b.children.size() == 1 ? b.children[0] : -1;
        }
        return o->getUserIndex();
    }

    uint32_t LayerBit(const ColliderRec& c) const {
        GameObject* g = c.go.get();
        // A collider without a reachable object is on no layer, so no mask and no matrix row
        // accepts it.
        return g ? 1u << g->layer() : 0;
    }

    ObjectInfo Info(const btCollisionObject* o) const {
        ObjectInfo info;
        if (IsBodyObject(o)) {
            const BodyRec& b = bodies[static_cast<size_t>(o->getUserIndex2())];
            info.body = o->getUserIndex2();
            info.dynamic = !b.kinematic;
            // Read from the objects on each call, so a layer changed during play counts in the
            // next step.
            for (int s : b.children) info.layers |= LayerBit(colliders[static_cast<size_t>(s)]);
            return info;
        }
        int slot = o->getUserIndex();
        if (slot < 0) return info;
        const ColliderRec& c = colliders[static_cast<size_t>(slot)];
        info.layers = LayerBit(c);
        info.body = c.body;
        info.trigger = c.trigger;
        return info;
    }

    bool LayersMeet(uint32_t a, uint32_t b) const {
        const CollisionMatrix& m = owner.collisionMatrix();
        // Visits the set bits of `a` from the lowest up, clearing each in turn: for 0b10010 it
        // tests row 1, then row 4. An empty mask on either side gives false.
        for (uint32_t bits = a; bits; bits &= bits - 1) {
            int layer = __builtin_ctz(bits);
            if (m.Row(layer) & b) return true;
        }
        return false;
    }

    // Whether a pair of colliders produces events: layers meet, not parts of one body, and a trigger pair
    // has a body on one side while a solid pair has a dynamic body on one side.
    bool PairEligible(int sa, int sb) const {
        // Repeats the dispatcher's tests for single colliders. The dispatcher sees a body's layers
        // combined, so two bodies may pass there through one pair of colliders while another pair
        // of the same bodies must not raise events.
        const ColliderRec& a = colliders[static_cast<size_t>(sa)];
        const ColliderRec& b = colliders[static_cast<size_t>(sb)];
        if (!a.used || !b.used || !a.attached || !b.attached) return false;
        if (a.body >= 0 && a.body == b.body) return false;
        GameObject* ga = a.go.get();
        GameObject* gb = b.go.get();
        if (!ga || !gb || !owner.collisionMatrix().Collides(ga->layer(), gb->layer())) return false;
        if (a.trigger || b.trigger) return a.body >= 0 || b.body >= 0;
        auto dynamicBody = [this](const ColliderRec& c) {
            return c.body >= 0 && !bodies[static_cast<size_t>(c.body)].kinematic;
        };
        return dynamicBody(a) || dynamicBody(b);
    }

    // Bullet calls this for each overlapping broadphase pair. It asks the filtering dispatcher
    // first and hands only the accepted pairs to Bullet's default handling, which computes the
    // contacts.
    static void NearCallback(btBroadphasePair& pair, btCollisionDispatcher& d, const btDispatcherInfo& info) {
        auto* a = static_cast<btCollisionObject*>(pair.m_pProxy0->m_clientObject);
        auto* b = static_cast<btCollisionObject*>(pair.m_pProxy1->m_clientObject);
        if (!d.needsCollision(a, b)) {
            // A pair filtered out after touching keeps no stale points for the solver.
            if (pair.m_algorithm) {
                btManifoldArray manifolds;
                pair.m_algorithm->getAllContactManifolds(manifolds);
                for (int i = 0; i < manifolds.size(); ++i) manifolds[i]->clearManifold();
            }
            return;
        }
        btCollisionDispatcher::defaultNearCallback(pair, d, info);
    }

    // --- poses and shapes -------------------------------------------------------------------------

    static void ColliderPose(const Collider& c, vec3& pos, quat& rot, vec3& scale) {
        const Transform& t = c.transform();
        // Sizes take the absolute scale, while the centre offset below keeps its sign: on a
        // mirrored object the collider sits on the other side but its dimensions stay positive.
        scale = glm::abs(t.lossyScale());
        rot = t.rotation();
        pos = t.position() + rot * (c.center() * t.lossyScale());
    }

    // Shape dimensions in world units for a collider of the given scale.
    static void Dimensions(const Collider& c, const vec3& s, WorldShape& w, int& axis) {
        // Only capsules give the axis a meaning; the other kinds leave it at y and nothing reads
        // it for them.
        axis = 1;
        switch (c.kind()) {
            case Collider::Kind::Box: {
                w.kind = WorldShape::Kind::Box;
                // Size is the full edge length, so size 2 at scale 3 gives a half extent of 3.
                w.halfExtents =
                    glm::max(static_cast<const BoxCollider&>(c).size() * s * 0.5f, vec3(kMinExtent));
                break;
            }
            case Collider::Kind::Sphere: {
                w.kind = WorldShape::Kind::Sphere;
                // A sphere cannot stretch, so the largest scale component wins: radius 0.5 at
                // scale (1, 2, 3) becomes 1.5.
                w.radius = std::max(
                    static_cast<const SphereCollider&>(c).radius() * std::max({s.x, s.y, s.z}), kMinExtent);
                break;
            }
            case Collider::Kind::Capsule: {
                const auto& cap = static_cast<const CapsuleCollider&>(c);
                w.kind = WorldShape::Kind::Capsule;
                axis = cap.direction();
                // The radius follows the larger scale of the two axes across the capsule; for axis
                // 1 these are 2 and 0.
                float radial = std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
                w.radius = std::max(cap.radius() * radial, kMinExtent);
                // The height includes both caps and cannot fall below the diameter. Height 2 with
                // radius 0.5 leaves a half segment of 0.5; height 0.6 is raised to 1, which leaves
                // a half segment of 0, a sphere.
                float height = std::max(cap.height() * s[axis], 2 * w.radius);
                w.halfExtents = vec3(0);
                w.halfExtents[axis] = height * 0.5f - w.radius;  // half the inner segment
                break;
            }
        }
    }

    static void PlaceWorldShape(WorldShape& w, int axis, const vec3& pos, const quat& rot) {
        w.center = pos;
        w.axes = glm::mat3_cast(rot);
        if (w.kind == WorldShape::Kind::Capsule) {
            // Column `axis` of the rotation is the capsule's direction in the world, so a and b
            // become the ends of its inner segment.
            vec3 half = w.axes[axis] * w.halfExtents[axis];
            w.a = pos - half;
            w.b = pos + half;
        }
    }

    static std::unique_ptr<btConvexShape> MakeShape(const WorldShape& w, int axis) {
        switch (w.kind) {
            case WorldShape::Kind::Box:
                return std::make_unique<btBoxShape>(ToBt(w.halfExtents));
            case WorldShape::Kind::Sphere:
                return std::make_unique<btSphereShape>(w.radius);
            case WorldShape::Kind::Capsule: {
                // Bullet's capsules take the length between the cap centres, not the full height,
                // and have a separate class for each axis.
                float inner = 2 * w.halfExtents[axis];
                if (axis == 0) return std::make_unique<btCapsuleShapeX>(w.radius, inner);
                if (axis == 2) return std::make_unique<btCapsuleShapeZ>(w.radius, inner);
                return std::make_unique<btCapsuleShape>(w.radius, inner);
            }
        }
        return nullptr;
    }

    static btTransform BodyObjectPose(const GameObject& g) {
        return Pose(g.transform().position(), g.transform().rotation());
    }

    // --- registration -----------------------------------------------------------------------------

    int NewColliderSlot() {
        if (!freeColliders.empty()) {
            int s = freeColliders.back();
            freeColliders.pop_back();
            return s;
        }
        // Growing the table may move the records, so a reference or pointer to a ColliderRec must
        // not be held across this call.
        colliders.emplace_back();
        return static_cast<int>(colliders.size()) - 1;
    }

    int NewBodySlot() {
        if (!freeBodies.empty()) {
            int s = freeBodies.back();
            freeBodies.pop_back();
            return s;
        }
        bodies.emplace_back();
        return static_cast<int>(bodies.size()) - 1;
    }

    static int RegisteredBodySlot(const Collider& c) {
        // Searches from the collider's own object upwards, so the nearest body wins. A Rigidbody
        // that is not registered is passed over, and a body further up may take the collider; with
        // none at all the collider is static.
        for (const GameObject* g = &c.gameObject(); g; g = g->parentObject())
            if (Rigidbody* rb = g->GetComponent<Rigidbody>()) {
                if (rb->slot_ >= 0) return rb->slot_;
            }
        return -1;
    }

    // Takes a collider out of Bullet but keeps its record and slot, so that Attach can build it
    // again. Calling it on a detached collider does nothing.
    void Detach(int slot) {
        ColliderRec& c = colliders[static_cast<size_t>(slot)];
        if (!c.attached) return;
        if (c.child >= 0) {
            BodyRec& b = bodies[static_cast<size_t>(c.body)];
            int last = static_cast<int>(b.children.size()) - 1;
            b.compound->removeChildShapeByIndex(c.child);  // moves the last child into the hole
            // `children` repeats the swap that Bullet made. Removing child 0 from slots {4, 7, 9}
            // leaves {9, 7}, and collider 9 now has child index 0.
            if (c.child != last) {
                b.children[static_cast<size_t>(c.child)] = b.children[static_cast<size_t>(last)];
                colliders[static_cast<size_t>(b.children[static_cast<size_t>(c.child)])].child = c.child;
            }
            b.children.pop_back();
            c.child = -1;
            // Mass first, since it also recomputes the compound's local bounds, from which the
            // broadphase bounds are then derived.
            UpdateMass(b);
            world.updateSingleAabb(b.body.get());
        } else if (c.object) {
            world.removeCollisionObject(c.object.get());
            c.object.reset();
        }
        // The shape goes last, because up to here the compound or the collider's own object still
        // pointed at it.
        c.shape.reset();
        c.body = -1;
        c.attached = false;
    }

    // Builds the Bullet side of a collider from its present settings and transform. A solid
    // collider under a body becomes a child of the body's compound; a trigger or a static collider
    // gets an object of its own. The collider must be detached before, as Detach is what clears
    // the old child, object and body.
    void Attach(int slot) {
        ColliderRec& c = colliders[static_cast<size_t>(slot)];
        Collider* col = c.ref.get();
        if (!col) return;
        c.trigger = col->isTrigger();
        c.kind = col->kind();
        vec3 pos, scale;
        quat rot;
        ColliderPose(*col, pos, rot, scale);
        int axis;
        Dimensions(*col, scale, c.world, axis);
        PlaceWorldShape(c.world, axis, pos, rot);
        c.scale = scale;
        c.shape = MakeShape(c.world, axis);
        c.version = col->transform().version();
        c.body = RegisteredBodySlot(*col);
        btTransform pose = Pose(pos, rot);
        if (!c.trigger && c.body >= 0) {
            BodyRec& b = bodies[static_cast<size_t>(c.body)];
            GameObject* bg = b.go.get();
            // The child's pose is relative to the body's GameObject, whose origin is also the
            // origin of the Bullet body.
            btTransform local = (bg ? BodyObjectPose(*bg) : btTransform::getIdentity()).inverse() * pose;
            c.child = b.compound->getNumChildShapes();
            b.compound->addChildShape(local, c.shape.get());
            b.children.push_back(slot);
            UpdateMass(b);
            world.updateSingleAabb(b.body.get());
        } else {
            c.object = std::make_unique<btCollisionObject>();
            c.object->setCollisionShape(c.shape.get());
            c.object->setWorldTransform(pose);
            // Kinematic under a body, so that the trigger still pairs with static colliders;
            // OverlapFilter drops pairs in which both sides are static.
            int flags =
                c.body >= 0 ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
            if (c.trigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
            c.object->setCollisionFlags(flags);
            c.object->setUserIndex(slot);
            // A negative second index marks this as no body; IsBodyObject tests just that.
            c.object->setUserIndex2(-1);
            world.addCollisionObject(c.object.get());
            // An object under a body stays active and has its bounds refreshed by Bullet in each
            // step. A static one sleeps and costs nothing until SyncCollidersIn moves it.
            c.object->setActivationState(c.body >= 0 ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
        }
        c.attached = true;
    }

    void ResolveAttachments() {
        if (!attachPending) return;
        attachPending = false;
        // Rebuilds only colliders that were marked or whose nearest registered body has changed.
        // The search for that body is needed because adding or removing a Rigidbody marks no
        // collider above, only attachPending.
        for (size_t i = 0; i < colliders.size(); ++i) {
            ColliderRec& c = colliders[i];
            if (!c.used) continue;
            Collider* col = c.ref.get();
            if (!col) continue;
            int want = RegisteredBodySlot(*col);
            if (c.attached && !c.needsAttach && want == c.body) continue;
            Detach(static_cast<int>(i));
            Attach(static_cast<int>(i));
            c.needsAttach = false;
        }
    }

    void UpdateMass(BodyRec& b) {
        Rigidbody* rb = b.ref.get();
        if (!rb || !b.body) return;
        btRigidBody& body = *b.body;
        // Needed before the inertia below, because Bullet estimates a compound's inertia from its
        // bounds.
        b.compound->recalculateLocalAabb();
        if (b.kinematic) {
            body.setMassProps(0, btVector3(0, 0, 0));
            // Bullet marks massless bodies static; a kinematic body must still meet static colliders.
            body.setCollisionFlags(body.getCollisionFlags() & ~btCollisionObject::CF_STATIC_OBJECT);
        } else {
            btVector3 inertia(0, 0, 0);
            // An empty compound offers no extent to compute from, so such a body gets an inertia
            // in proportion to its mass: 10 kg gives 1 on each axis.
            if (b.compound->getNumChildShapes() > 0)
                b.compound->calculateLocalInertia(rb->mass(), inertia);
            else
                inertia = btVector3(1, 1, 1) * (0.1f * rb->mass());
            body.setMassProps(rb->mass(), inertia);
        }
        body.updateInertiaTensor();
    }

    // Copies the component's settings into Bullet at once. It may run at any time and any number
    // of times; the mode switches below act only when the kinematic flag really changes.
    void ApplyBodySettings(BodyRec& b) {
        Rigidbody* rb = b.ref.get();
        if (!rb) return;
        btRigidBody& body = *b.body;
        bool wasKinematic = b.kinematic;
        b.kinematic = rb->isKinematic();
        b.continuous = rb->collisionDetection() == Rigidbody::CollisionDetection::Continuous;
        int flags = body.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT;
        if (b.kinematic) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
        body.setCollisionFlags(flags);
        // Velocity from the simulated phase must not linger on a body that from now on moves only
        // when told to.
        if (b.kinematic && !wasKinematic) {
            body.setLinearVelocity(btVector3(0, 0, 0));
            body.setAngularVelocity(btVector3(0, 0, 0));
        }
        if (!b.kinematic && wasKinematic) {
            // The simulation takes over from the pose the body was last moved to.
            body.setInterpolationWorldTransform(body.getWorldTransform());
        }
        UpdateMass(b);
        // World gravity is switched off for the body, so that Bullet does not overwrite the value
        // set on the next line and useGravity can differ from body to body.
        body.setFlags(body.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        body.setGravity(rb->useGravity() && !b.kinematic ? ToBt(gravity) : btVector3(0, 0, 0));
        body.setDamping(DampingFromDrag(rb->drag()), DampingFromDrag(rb->angularDrag()));
        // A factor of 0 cancels the effect of torque about that axis.
        body.setAngularFactor(btVector3(rb->freezeRotationX() ? 0.0f : 1.0f,
                                        rb->freezeRotationY() ? 0.0f : 1.0f,
                                        rb->freezeRotationZ() ? 0.0f : 1.0f));
        // Bodies do not fall asleep, so Bullet goes on simulating them and refreshing their bounds
        // in each step.
        body.setActivationState(DISABLE_DEACTIVATION);
    }

    // --- stepping ---------------------------------------------------------------------------------

    void SyncBodiesIn() {
        for (BodyRec& b : bodies) {
            if (!b.used) continue;
            GameObject* g = b.go.get();
            if (!g) continue;
            uint64_t v = g->transform().version();
            if (b.kinematic) {
                btTransform target;
                // The target is built up by priority: the last known pose, then a transform
                // changed by other code, then the position or rotation asked for through
                // MoveKinematic.
                b.motion->getWorldTransform(target);
                if (v != b.version) target = BodyObjectPose(*g);
                if (b.hasMovePos) target.setOrigin(ToBt(b.movePos));
                if (b.hasMoveRot) target.setRotation(ToBt(b.moveRot));
                // Bullet reads a kinematic body's pose from its motion state at the start of a
                // step and derives its velocity from the distance to the previous pose, which is
                // what lets it push other bodies.
                b.motion->setWorldTransform(target);
            } else if (v != b.version) {
                // Other code moved a simulated object: its body jumps there and keeps its
                // velocity. The interpolation pose is set along with it, so that no trace of the
                // old place remains.
                btTransform pose = BodyObjectPose(*g);
                b.body->setWorldTransform(pose);
                b.body->setInterpolationWorldTransform(pose);
            }
            b.version = v;
            b.preStep = b.body->getWorldTransform();
        }
    }

    void SyncCollidersIn() {
        for (size_t i = 0; i < colliders.size(); ++i) {
            ColliderRec& c = colliders[i];
            if (!c.used || !c.attached) continue;
            Collider* col = c.ref.get();
            if (!col) continue;
            uint64_t v = col->transform().version();
            // Most colliders have not moved, and this check lets them go after one comparison.
            if (v == c.version) continue;
            c.version = v;
            vec3 pos, scale;
            quat rot;
            ColliderPose(*col, pos, rot, scale);
            // A new scale changes the dimensions, so the shape is rebuilt; any smaller change only
            // needs a new pose.
            if (glm::any(glm::greaterThan(glm::abs(scale - c.scale), vec3(1e-5f)))) {
                Detach(static_cast<int>(i));
                Attach(static_cast<int>(i));
                continue;
            }
            int axis =
                col->kind() == Collider::Kind::Capsule ? static_cast<CapsuleCollider*>(col)->direction() : 1;
            PlaceWorldShape(c.world, axis, pos, rot);
            btTransform pose = Pose(pos, rot);
            if (c.child >= 0) {
                BodyRec& b = bodies[static_cast<size_t>(c.body)];
                GameObject* bg = b.go.get();
                if (!bg) continue;
                btTransform local = BodyObjectPose(*bg).inverse() * pose;
                const btTransform& old = b.compound->getChildTransform(c.child);
                // When a body moves, its children move along and their local poses stay equal, so
                // the costly mass update is skipped. The limits are 1e-5 units of distance and,
                // for rotation, a dot product near 1 in absolute value, since q and -q are the
                // same rotation.
                if ((old.getOrigin() - local.getOrigin()).length2() > 1e-10f ||
                    std::fabs(std::fabs(old.getRotation().dot(local.getRotation())) - 1.0f) > 1e-6f) {
                    b.compound->updateChildTransform(c.child, local, true);
                    UpdateMass(b);
                }
            } else if (c.object) {
                c.object->setWorldTransform(pose);
                // A static object sleeps, so Bullet would not refresh its bounds; one under a body
                // is active and gets new bounds in the step.
                if (c.body < 0) world.updateSingleAabb(c.object.get());
            }
        }
    }

    // Brings the query shapes of a body's solid colliders to the body's new pose and records their
    // transform versions, so that the next SyncCollidersIn does not take the simulation's own move
    // for an outside one. Triggers are not children and are left to that pass.
    void RefreshBodyColliderCaches(BodyRec& b) {
        for (int s : b.children) {
            ColliderRec& c = colliders[static_cast<size_t>(s)];
            Collider* col = c.ref.get();
            if (!col) continue;
            vec3 pos, scale;
            quat rot;
            ColliderPose(*col, pos, rot, scale);
            int axis =
                col->kind() == Collider::Kind::Capsule ? static_cast<CapsuleCollider*>(col)->direction() : 1;
            PlaceWorldShape(c.world, axis, pos, rot);
            c.version = col->transform().version();
        }
    }

    void WriteBodiesOut() {
        for (BodyRec& b : bodies) {
            if (!b.used) continue;
            GameObject* g = b.go.get();
            Rigidbody* rb = b.ref.get();
            if (!g || !rb) continue;
            Transform& t = g->transform();
            if (b.kinematic) {
                // A kinematic transform is written only where a move was asked for; otherwise the
                // transform already holds the pose, and nothing needs refreshing.
                if (b.hasMovePos) t.SetPosition(b.movePos);
                if (b.hasMoveRot) t.SetRotation(b.moveRot);
                if (!b.hasMovePos && !b.hasMoveRot) continue;
                b.hasMovePos = b.hasMoveRot = false;
            } else {
                const btTransform& wt = b.body->getWorldTransform();
                t.SetPosition(FromBt(wt.getOrigin()));
                // With rotation frozen, the transform keeps its own rotation instead of taking
                // back a copy that went through Bullet.
                if (!rb->freezeRotation()) t.SetRotation(FromBt(wt.getRotation()));
                // Bullet computed the bounds before it moved the body, so queries between steps
                // would search the old place without this.
                world.updateSingleAabb(b.body.get());
            }
            // Read after the writes above, so that they do not look like an outside move to the
            // next SyncBodiesIn.
            b.version = t.version();
            RefreshBodyColliderCaches(b);
        }
    }

    struct SweepCallback : btCollisionWorld::ConvexResultCallback {
        SweepCallback(const Impl& w, int self, bool solidsOnly)
            : w(w),
              self(self),
              selfBody(w.colliders[static_cast<size_t>(self)].body),
              solidsOnly(solidsOnly) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* o = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            // For a body only its identity is tested here, since it may hold many colliders;
            // addSingleResult judges the one that was hit.
            if (IsBodyObject(o)) return o->getUserIndex2() != selfBody;
            int s = o->getUserIndex();
            if (s < 0 || s == self) return false;
            const ColliderRec& c = w.colliders[static_cast<size_t>(s)];
            // Triggers block nothing, so the sweep of a solid collider ignores them, while the
            // sweep of a trigger may find them.
            return c.body != selfBody && !(solidsOnly && c.trigger);
        }
        btScalar addSingleResult(btCollisionWorld::LocalConvexResult& r, bool) override {
            // Bullet reports the child of a compound in the triangle index; an object with a
            // simple shape may come without shape info.
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            int s = w.ColliderOf(r.m_hitCollisionObject, child);
            // Returning the fraction unchanged discards this hit and leaves the sweep at its full
            // length for the shapes behind it.
            if (s < 0 || s == self || !w.PairEligible(self, s)) return m_closestHitFraction;
            if (r.m_hitFraction < m_closestHitFraction) {
                m_closestHitFraction = r.m_hitFraction;
                hit = s;
            }
            return m_closestHitFraction;
        }
        const Impl& w;
        int self, selfBody;
        bool solidsOnly;
        int hit = -1;
    };

    // Continuous bodies are swept from their pose before the step to the one after it. The first collider
    // a trigger meets counts as touched in this step; a solid collider that meets a solid stops the body
    // just short of it, and the next step's contact takes over.
    void SweepContinuousBodies() {
        // Runs after the poses have been written out, so the body's pose is the one after the
        // step, and before CollectContacts, so that touches found here count for the same step.
        for (BodyRec& b : bodies) {
            if (!b.used || !b.continuous || b.kinematic) continue;
            const btTransform& post = b.body->getWorldTransform();
            btVector3 motion = post.getOrigin() - b.preStep.getOrigin();
            // A move below 0.1 mm (1e-4 squared) is not worth a sweep, and skipping it also keeps
            // the division by the motion's length away from zero.
            if (motion.length2() < 1e-8f) continue;
            float stop = 1.0f;
            int stopper = -1, stopperOf = -1;
            for (size_t i = 0; i < colliders.size(); ++i) {
                ColliderRec& c = colliders[i];
                // The index is clamped to 0 only so that -1 does not reach outside the table; the
                // second test then rejects those colliders.
                if (!c.used || !c.attached || &bodies[static_cast<size_t>(std::max(c.body, 0))] != &b ||
                    c.body < 0)
                    continue;
                btTransform from, to;
                if (c.child >= 0) {
                    const btTransform& local = b.compound->getChildTransform(c.child);
                    from = b.preStep * local;
                    to = post * local;
                } else if (c.object) {
                    // The trigger's object still stands where SyncCollidersIn put it before the
                    // step. Its offset from the old body pose, applied to the new one, gives the
                    // end of the sweep.
                    from = c.object->getWorldTransform();
                    to = post * (b.preStep.inverse() * from);
                } else {
                    continue;
                }
                SweepCallback cb(*this, static_cast<int>(i), !c.trigger);
                world.convexSweepTest(c.shape.get(), from, to, cb);
                if (cb.hit < 0) continue;
                if (c.trigger) {
                    // The distance of -1 counts as a real overlap, so CollectContacts raises an
                    // enter even if the trigger has already left the shape by the end of the step.
                    Touch(static_cast<int>(i), cb.hit, -1.0f);
                } else if (cb.m_closestHitFraction < stop) {
                    // Of all the body's colliders, the one that is stopped earliest decides how
                    // far the whole body may go.
                    stop = cb.m_closestHitFraction;
                    stopper = cb.hit;
                    stopperOf = static_cast<int>(i);
                }
            }
            if (stopper < 0) continue;
            // Five millimetres expressed as a fraction of the motion. For 2 m and a hit at 0.5
            // this is 0.0025, so the body stops at 0.4975 of the way, or 0.995 m. A hit right at
            // the start is held at 0 instead of moving the body backwards.
            float back = 0.005f / motion.length();
            btTransform clamped = post;
            clamped.setOrigin(b.preStep.getOrigin() + motion * std::max(0.0f, stop - back));
            b.body->setWorldTransform(clamped);
            b.body->setInterpolationWorldTransform(clamped);
            world.updateSingleAabb(b.body.get());
            if (GameObject* g = b.go.get()) {
                g->transform().SetPosition(FromBt(clamped.getOrigin()));
                // Recorded after SetPosition, so that the shortened move is not read back as an
                // outside change.
                b.version = g->transform().version();
            }
            RefreshBodyColliderCaches(b);
            // The body rests just short of the surface and may have no contact point yet, so the
            // touch is recorded by hand.
            Touch(stopperOf, stopper, -1.0f);
        }
    }

    // Notes that two colliders are in contact in the current step; order and repetition do not
    // matter. Whether this becomes an event is left to CollectContacts.
    void Touch(int sa, int sb, float distance) {
        if (sa == sb) return;
        uint64_t key = PairKey(sa, sb);
        auto [it, inserted] = pairs.try_emplace(key);
        PairRec& p = it->second;
        if (inserted || p.a != colliders[static_cast<size_t>(std::min(sa, sb))].ref) {
            // The lower slot comes first, as in the key, so a pair's `a` and `b` do not change
            // sides between steps.
            int lo = std::min(sa, sb), hi = std::max(sa, sb);
            const ColliderRec& a = colliders[static_cast<size_t>(lo)];
            const ColliderRec& b = colliders[static_cast<size_t>(hi)];
            p = PairRec{};
            p.a = a.ref, p.b = b.ref, p.goA = a.go, p.goB = b.go;
            p.slotA = lo, p.slotB = hi;
            p.trigger = a.trigger || b.trigger;
        }
        // The first touch of a step replaces the distance of the step before; later ones keep the
        // smallest. Points at 0.02 and -0.01 give -0.01.
        if (p.seen != stamp) {
            p.seen = stamp;
            p.minDistance = distance;
        } else {
            p.minDistance = std::min(p.minDistance, distance);
        }
    }

    // Turns Bullet's contact points into touches, then compares each known pair with its state
    // before the step and queues an enter or exit where that changed. It has to see all touches of
    // the step first, because a pair without one is taken to have parted.
    void CollectContacts() {
        int n = dispatcher.getNumManifolds();
        for (int i = 0; i < n; ++i) {
            btPersistentManifold* m = dispatcher.getManifoldByIndexInternal(i);
            int points = m->getNumContacts();
            if (points == 0) continue;
            const btCollisionObject* a = m->getBody0();
            const btCollisionObject* b = m->getBody1();
            for (int j = 0; j < points; ++j) {
                const btManifoldPoint& pt = m->getContactPoint(j);
                // For a body, the point's index names the child of the compound that was hit.
                int sa = ColliderOf(a, pt.m_index0);
                int sb = ColliderOf(b, pt.m_index1);
                if (sa >= 0 && sb >= 0) Touch(sa, sb, pt.getDistance());
            }
        }
        for (auto it = pairs.begin(); it != pairs.end();) {
            PairRec& p = it->second;
            // Tested again although contact points exist, so that a changed layer or body mode
            // ends a pair.
            bool present = p.seen == stamp && PairEligible(p.slotA, p.slotB);
            // Entering needs an actual overlap; staying needs only the manifold's points, so that a body
            // sliding along a surface does not flicker.
            bool touching = present && (p.touching || p.minDistance <= 0);
            if (touching && !p.touching) {
                p.touching = true;
                Queue(p.trigger ? EventKind::TriggerEnter : EventKind::CollisionEnter, it->first, p);
            } else if (!touching && p.touching) {
                // The event copies the pair's data, so it must be queued before the record is
                // erased.
                Queue(p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, it->first, p);
                it = pairs.erase(it);
                continue;
            } else if (!present) {
                // The two came close but did not overlap, so they are forgotten without an event.
                it = pairs.erase(it);
                continue;
            }
            ++it;
        }
    }

    void Queue(EventKind kind, uint64_t key, const PairRec& p) {
        // p.delivered is stored as it stands now, because an exit's record is gone by the time the
        // event is handled.
        events.push_back({kind, key, p.delivered, p.a, p.b, p.goA, p.goB});
    }

    static void Deliver(EventKind kind, const Ref<GameObject>& self, const Ref<GameObject>& other) {
        GameObject* s = self.get();
        GameObject* o = other.get();
        if (!s || !o) return;
        // Receivers are collected up front, as a callback may add or remove components and so
        // change the list being walked. Each one, and the other object, is resolved again before
        // its call, because an earlier callback may have destroyed it.
        std::vector<Ref<Component>> receivers;
        for (Component* c : s->components()) receivers.emplace_back(c);
        for (const Ref<Component>& r : receivers) {
            Component* c = r.get();
            GameObject* otherNow = other.get();
            if (!c || !otherNow) continue;
            switch (kind) {
                case EventKind::TriggerEnter:
                    c->OnTriggerEnter(*otherNow);
                    break;
                case EventKind::TriggerExit:
                    c->OnTriggerExit(*otherNow);
                    break;
                case EventKind::CollisionEnter:
                    c->OnCollisionEnter(*otherNow);
                    break;
                case EventKind::CollisionExit:
                    c->OnCollisionExit(*otherNow);
                    break;
            }
        }
    }

    static void DeliverBoth(const ContactEvent& e) {
        // Both objects are told, each with the other as argument.
        Deliver(e.kind, e.goA, e.goB);
        Deliver(e.kind, e.goB, e.goA);
    }

    // Exits for every touching pair of a collider that leaves the world, sent at once.
    void SendExitsFor(int slot) {
        // The exits are gathered first and sent after the loop, because a receiver may remove
        // another collider, which erases from `pairs`.
        std::vector<ContactEvent> exits;
        for (auto it = pairs.begin(); it != pairs.end();) {
            PairRec& p = it->second;
            if (p.slotA != slot && p.slotB != slot) {
                ++it;
                continue;
            }
            // If the enter is still queued, no exit is sent; DispatchContacts later finds the pair
            // gone and drops that enter too.
            if (p.touching && p.delivered)
                exits.push_back({p.trigger ? EventKind::TriggerExit : EventKind::CollisionExit, it->first,
                                 true, p.a, p.b, p.goA, p.goB});
            it = pairs.erase(it);
        }
        for (const ContactEvent& e : exits) DeliverBoth(e);
    }

    // --- queries ----------------------------------------------------------------------------------

    struct RayCallback : btBroadphaseRayCallback {
        // Serves three kinds of query: with `any` it stops at the first hit, with `all` it records
        // every hit, and with neither it keeps the closest. The direction must have unit length,
        // so that t is a distance.
        RayCallback(Impl& w, const vec3& o, const vec3& d, float maxT, uint32_t mask, bool any,
                    std::vector<std::pair<float, int>>* all)
            : w(w), o(o), d(d), best(maxT), mask(mask), any(any), all(all) {}
        bool process(const btBroadphaseProxy* proxy) override {
            // Once something was hit, the remaining proxies are passed over without a shape test.
            if (any && hit >= 0) return false;
            w.ForEachCollider(proxy, [this](int s) { Test(s); });
            return true;
        }
        void Test(int slot) {
            const ColliderRec& c = w.colliders[static_cast<size_t>(slot)];
            if (c.trigger || !(w.LayerBit(c) & mask)) return;
            float t;
            vec3 n;
            // `best` is the limit for the test. In the closest-hit mode each hit lowers it; when
            // all hits are wanted it stays at the maximum distance.
            if (!ShapeQuery::Ray(c.world, o, d, best, t, n)) return;
            if (all) {
                all->emplace_back(t, slot);
                // Grows in step with `all`, so that one index serves both.
                normals.push_back(n);
                return;
            }
            best = t;
            hit = slot;
            normal = n;
        }
        Impl& w;
        vec3 o, d;
        float best;
        uint32_t mask;
        bool any;
        std::vector<std::pair<float, int>>* all;
        std::vector<vec3> normals;
        int hit = -1;
        vec3 normal{0};
    };

    void PrepareRay(RayCallback& cb, const vec3& d, float maxT) {
        for (int i = 0; i < 3; ++i) {
            // Bullet's tree test multiplies by the inverse direction, so a zero component gets a
            // large finite value rather than an infinity.
            cb.m_rayDirectionInverse[i] = d[i] == 0.0f ? BT_LARGE_FLOAT : 1.0f / d[i];
            cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0.0f;
        }
        // The direction has unit length, so the limit along the ray is simply the distance.
        cb.m_lambda_max = maxT;
    }

    void Fill(RaycastHit& out, int slot, const vec3& o, const vec3& d, float t, const vec3& n) const {
        const ColliderRec& c = colliders[static_cast<size_t>(slot)];
        out.collider = c.ref;
        out.gameObject = c.go;
        out.point = o + d * t;
        out.normal = n;
        out.distance = t;
    }
};

// Applies the rules of PairEligible to whole objects: not within one body, layers must meet, a
// trigger needs a body on either side, and solids need a dynamic body on either side. A change to
// one of the two has to be made in the other as well.
bool FilteringDispatcher::needsCollision(const btCollisionObject* a, const btCollisionObject* b) {
    ObjectInfo ia = world_.Info(a), ib = world_.Info(b);
    if (ia.body >= 0 && ia.body == ib.body) return false;
    if (!world_.LayersMeet(ia.layers, ib.layers)) return false;
    if (ia.trigger || ib.trigger) return ia.body >= 0 || ib.body >= 0;
    return ia.dynamic || ib.dynamic;
}

// ---------------------------------------------------------------------------------------------------
// PhysicsWorld

std::unique_ptr<PhysicsWorld> PhysicsWorld::Install(Engine& engine) {
    return std::unique_ptr<PhysicsWorld>(new PhysicsWorld(engine));
}

// Looks up the world of the current engine; null without a current engine or when that engine has
// no world.
PhysicsWorld* PhysicsWorld::Current() {
    if (!Engine::HasCurrent()) return nullptr;
    Engine* e = &Engine::Current();
    for (auto& [engine, world] : Registry())
        if (engine == e) return world;
    return nullptr;
}

PhysicsWorld::PhysicsWorld(Engine& engine) : engine_(&engine), impl_(std::make_unique<Impl>(*this)) {
    Registry().emplace_back(&engine, this);
    // Stepping and delivery are separate stages, so no contact callback runs in the middle of a
    // step.
    physicsStage_ = engine.AddStage(Engine::Stage::Physics, [this](float dt) { Step(dt); });
    contactsStage_ = engine.AddStage(Engine::Stage::Contacts, [this](float) { DispatchContacts(); });
}

PhysicsWorld::~PhysicsWorld() {
    std::erase_if(Registry(), [this](const auto& e) { return e.second == this; });
    // The engine is used only if it is still the current one; otherwise it may already be gone.
    if (Engine::HasCurrent() && &Engine::Current() == engine_) {
        engine_->RemoveStage(physicsStage_);
        engine_->RemoveStage(contactsStage_);
    }
    // The components may outlive the world. With their slots cleared, a later call such as Remove
    // returns at its first check instead of indexing a table that is gone.
    for (ColliderRec& c : impl_->colliders)
        if (c.used)
            if (Collider* col = c.ref.get()) col->slot_ = -1;
    for (BodyRec& b : impl_->bodies)
        if (b.used)
            if (Rigidbody* rb = b.ref.get()) rb->slot_ = -1;
}

vec3 PhysicsWorld::gravity() const {
    return impl_->gravity;
}

void PhysicsWorld::SetGravity(const vec3& g) {
    impl_->gravity = g;
    impl_->world.setGravity(ToBt(g));
    // Bodies ignore Bullet's world gravity, so the new value has to be handed to each one.
    for (BodyRec& b : impl_->bodies)
        if (b.used) impl_->ApplyBodySettings(b);
}

void PhysicsWorld::SyncTransforms() {
    // Attachments come first, so that the two passes after it work on colliders that have their
    // present shape and body.
    impl_->ResolveAttachments();
    impl_->SyncBodiesIn();
    impl_->SyncCollidersIn();
}

void PhysicsWorld::Step(float dt) {
    Impl& w = *impl_;
    SyncTransforms();
    // Set 1 holds the proxies that have come to rest. Its size before the step shows whether any
    // moved into it.
    const int fixedLeaves = w.broadphase.m_sets[1].m_leaves;
    // With no substeps allowed, Bullet advances by exactly dt in one go, without collecting time
    // or interpolating poses.
    w.world.stepSimulation(dt, 0, dt);
    if (w.optimizeSteps > 0) {
        --w.optimizeSteps;
        if (w.broadphase.m_sets[1].m_leaves != fixedLeaves) w.broadphase.optimize();
    }
    w.WriteBodiesOut();
    // Advanced before anything calls Touch, so that this step's touches stand out from older ones
    // and a new record, with `seen` 0, takes its first distance as it is.
    ++w.stamp;
    w.SweepContinuousBodies();
    w.CollectContacts();
}

void PhysicsWorld::DispatchContacts() {
    Impl& w = *impl_;
    std::vector<ContactEvent> batch;
    // The batch is taken out before any callback runs, so the list being walked cannot change.
    batch.swap(w.events);
    for (const ContactEvent& e : batch) {
        if (e.kind == EventKind::TriggerEnter || e.kind == EventKind::CollisionEnter) {
            // An enter whose pair already ended inside this batch (a receiver switched a collider off) is
            // dropped, so that its exit never precedes it.
            auto it = w.pairs.find(e.key);
            if (it == w.pairs.end() || !it->second.touching || it->second.a != e.a || it->second.b != e.b)
                continue;
            // Set before the callbacks, so that if a receiver removes one of the colliders,
            // SendExitsFor knows an exit is due.
            it->second.delivered = true;
        } else if (!e.enterDelivered) {
            continue;
        }
        Impl::DeliverBoth(e);
    }
}

bool PhysicsWorld::Raycast(const vec3& origin, const vec3& direction, float maxDistance, uint32_t mask,
                           RaycastHit* hit) {
    Impl& w = *impl_;
    vec3 d = math::Normalize(direction);
    // The negated comparison rejects a NaN distance along with a negative one.
    if (d == vec3(0) || !(maxDistance >= 0)) return false;
    // Brings in colliders that were added or changed since the last step. Moved transforms are not
    // pulled in here, so the query sees poses as of the last sync.
    w.ResolveAttachments();
    // A caller that passes no hit only wants to know whether there is one, which turns on the
    // early stop.
    Impl::RayCallback cb(w, origin, d, maxDistance, mask, hit == nullptr, nullptr);
    w.PrepareRay(cb, d, maxDistance);
    w.broadphase.rayTest(ToBt(origin), ToBt(origin + d * maxDistance), cb);
    if (cb.hit < 0) return false;
    if (hit) w.Fill(*hit, cb.hit, origin, d, cb.best, cb.normal);
    return true;
}

void PhysicsWorld::RaycastAll(const vec3& origin, const vec3& direction, float maxDistance, uint32_t mask,
                              std::vector<RaycastHit>& out) {
    Impl& w = *impl_;
    out.clear();
    vec3 d = math::Normalize(direction);
    if (d == vec3(0) || !(maxDistance >= 0)) return;
    w.ResolveAttachments();
    std::vector<std::pair<float, int>> all;
    Impl::RayCallback cb(w, origin, d, maxDistance, mask, false, &all);
    w.PrepareRay(cb, d, maxDistance);
    w.broadphase.rayTest(ToBt(origin), ToBt(origin + d * maxDistance), cb);
    // Sorts indices instead of the hits, so that each distance keeps its matching normal.
    std::vector<size_t> order(all.size());
    for (size_t i = 0; i < order.size(); ++i) order[i] = i;
    std::sort(order.begin(), order.end(), [&](size_t a, size_t b) { return all[a].first < all[b].first; });
    out.resize(all.size());
    for (size_t i = 0; i < order.size(); ++i)
        w.Fill(out[i], all[order[i]].second, origin, d, all[order[i]].first, cb.normals[order[i]]);
}

void PhysicsWorld::OverlapSphere(const vec3& center, float radius, uint32_t mask,
                                 std::vector<Collider*>& out) {
    Impl& w = *impl_;
    out.clear();
    // Rejects negative and NaN radii; a radius of 0 still tests the point itself.
    if (!(radius >= 0)) return;
    w.ResolveAttachments();
    struct Callback : btBroadphaseAabbCallback {
        Callback(Impl& w, const vec3& c, float r, uint32_t m, std::vector<Collider*>& out)
            : w(w), c(c), r(r), m(m), out(out) {}
        bool process(const btBroadphaseProxy* proxy) override {
            w.ForEachCollider(proxy, [this](int s) { Test(s); });
            return true;
        }
        void Test(int slot) {
            const ColliderRec& rec = w.colliders[static_cast<size_t>(slot)];
            // The broadphase hands over everything whose bounds meet the sphere's box, and a body
            // hands over all its colliders, so each is tested exactly here.
            if (rec.trigger || !(w.LayerBit(rec) & m) || !ShapeQuery::OverlapsSphere(rec.world, c, r)) return;
            if (Collider* col = rec.ref.get()) out.push_back(col);
        }
        Impl& w;
        vec3 c;
        float r;
        uint32_t m;
        std::vector<Collider*>& out;
    } cb(w, center, radius, mask, out);
    w.broadphase.aabbTest(ToBt(center - vec3(radius)), ToBt(center + vec3(radius)), cb);
}

void PhysicsWorld::RaycastFan(const vec3& origin, std::span<const vec3> directions, float maxDistance,
                              uint32_t mask, std::span<float> distances) {
    const FanRays fan{directions, maxDistance, distances};
    RaycastFans(origin, {&fan, 1}, mask);
}

void PhysicsWorld::RaycastFans(const vec3& origin, std::span<const FanRays> fans, uint32_t mask) {
    Impl& w = *impl_;
    FanScratch& rays = w.fanRays;
    size_t total = 0;
    for (const FanRays& f : fans) {
        const size_t n = std::min(f.directions.size(), f.distances.size());
        // Every distance starts as a miss. Sets with a negative or NaN maximum distance keep this
        // value and are left out from here on.
        for (size_t i = 0; i < n; ++i) f.distances[i] = f.maxDistance;
        if (f.maxDistance >= 0) total += n;
    }
    rays.Resize(total);
    // The rays' extent is the bounds of the origin and every ray's end.
    vec3 lo = origin, hi = origin;
    bool any = false;
    size_t r = 0;
    for (const FanRays& f : fans) {
        // This test, the count n and the order of the loops must be the same in all three passes
        // over the sets, because r alone ties a ray to its place in the scratch arrays.
        if (!(f.maxDistance >= 0)) continue;
        const size_t n = std::min(f.directions.size(), f.distances.size()), first = r;
        vec3 fanLo(0), fanHi(0);
        for (size_t i = 0; i < n; ++i, ++r) {
            // The |= runs Set for every ray; a short-circuiting || would stop filling the arrays
            // after the first valid one.
            any |= rays.Set(r, f.directions[i], f.maxDistance);
            fanLo = glm::min(fanLo, rays.Direction(r));
            fanHi = glm::max(fanHi, rays.Direction(r));
        }
        // Unit directions (1, 0, 0) and (0, 0, 1) with maximum distance 10 stretch the box from
        // the origin to origin + (10, 0, 10).
        lo = glm::min(lo, origin + fanLo * f.maxDistance);
        hi = glm::max(hi, origin + fanHi * f.maxDistance);
        rays.AddCones(first, r, f.maxDistance);
    }
    if (!any) return;
    rays.Invert();

    // Must come before the search, since it may rebuild the very shapes that the candidates point
    // to.
    w.ResolveAttachments();
    // Candidates nearest first.
    using Candidate = FanCandidate;
    struct Callback : btBroadphaseAabbCallback {
        Callback(Impl& w, const vec3& o, uint32_t m, std::vector<Candidate>& out)
            : w(w), o(o), m(m), out(out) {}
        bool process(const btBroadphaseProxy* proxy) override {
            w.ForEachCollider(proxy, [this](int s) { Take(s); });
            return true;
        }
        // Masked layers, triggers and shapes around the origin can never be hit by any of the rays.
        void Take(int slot) {
            const ColliderRec& rec = w.colliders[static_cast<size_t>(slot)];
            if (rec.trigger || !(w.LayerBit(rec) & m) || ShapeQuery::Contains(rec.world, o)) return;
            Candidate& c = out.emplace_back();
            c.shape = &rec.world;
            ShapeQuery::Bounds(rec.world, c.lo, c.hi);
            // Padded so that the bounds tests never reject a ray the exact test would accept; kept
            // relative to the origin, as the rays' tests take them.
            c.lo -= vec3(1e-4f) + o;
            c.hi += vec3(1e-4f) - o;
            c.center = (c.lo + c.hi) * 0.5f;
            // Half the diagonal of the padded bounds, so the sphere encloses the whole shape,
            // whatever its kind.
            c.radius = glm::length(c.hi - c.lo) * 0.5f;
            c.radius2 = c.radius * c.radius;
            c.distance = glm::length(c.center);
            c.near = std::max(0.0f, c.distance - c.radius);
        }
        Impl& w;
        vec3 o;
        uint32_t m;
        std::vector<Candidate>& out;
    };
    std::vector<Candidate>& candidates = w.fanCandidates;
    candidates.clear();
    Callback cb(w, origin, mask, candidates);
    w.broadphase.aabbTest(ToBt(lo), ToBt(hi), cb);
    // Sorted by key, so that the candidates themselves stay where they are.
    std::vector<std::pair<float, uint32_t>>& order = w.fanOrder;
    order.resize(candidates.size());
    // The index is the second key, so candidates equally near are taken in a fixed order.
    for (size_t k = 0; k < candidates.size(); ++k) order[k] = {candidates[k].near, static_cast<uint32_t>(k)};
    std::sort(order.begin(), order.end());
    // Candidate by candidate, nearest first: for each cone its bounding sphere meets, a cheap pass over
    // the cone's rays marks those the sphere and the bounds leave open, and only those get the exact
    // test. A ray's best only shrinks, so a candidate that starts beyond it is never tested.
    float* const bx = rays.dx.data();
    float* const by = rays.dy.data();
    float* const bz = rays.dz.data();
    float* const ix = rays.ix.data();
    float* const iy = rays.iy.data();
    float* const iz = rays.iz.data();
    float* const best = rays.best.data();
    int32_t* const open = rays.open.data();
    for (size_t k = 0; k < candidates.size(); ++k) {
        const Candidate& c = candidates[order[k].second];
        OriginShape shape;  // prepared for the first ray that needs it
        bool prepared = false;
        const float cc = glm::dot(c.center, c.center);
        // The sphere seen from the origin: its centre's direction and angular radius.
        const float distance = c.distance;
        // With the origin inside the sphere there is no angle to speak of, so the cone test is
        // skipped and the rays are tested directly.
        const bool around = cc <= c.radius2;
        const float sinSphere = around ? 1 : c.radius / distance;
        const float cosSphere = std::sqrt(std::max(0.0f, 1 - sinSphere * sinSphere));
        for (FanScratch::Cone& cone : rays.cones) {
            if (c.near > cone.reach) continue;
            if (!around) {
                // Meets the cone when the angle between their axes is at most the sum of their angles
                // (a cone's angle stays below 90°, so the sum stays below 180°).
                const float cosSum = cone.cosAngle * cosSphere - cone.sinAngle * sinSphere;
                // Both sides are scaled by the distance, which saves normalising the centre; the
                // small slack covers rounding. A sphere of radius 1 at distance 10 spans 5.7°;
                // with a cone of 10° the cosine of the sum is 0.9625, so the sphere is skipped
                // beyond about 15.7° from the axis.
                if (glm::dot(cone.axis, c.center) < cosSum * distance - 1e-3f) continue;
            }
            const size_t begin = cone.begin, end = cone.end;
            int32_t anyOpen = 0;
            for (size_t i = begin; i < end; ++i) {
                // The centre's distance along the ray; cc - along * along is then the squared
                // distance from the centre to the ray's line.
                const float along = c.center.x * bx[i] + c.center.y * by[i] + c.center.z * bz[i];
                const float t0x = c.lo.x * ix[i], t1x = c.hi.x * ix[i];
                const float t0y = c.lo.y * iy[i], t1y = c.hi.y * iy[i];
                const float t0z = c.lo.z * iz[i], t1z = c.hi.z * iz[i];
                // Slab test: the ray is inside the bounds from its last entry to its first exit
                // over the three axes, cut to the stretch from 0 to its best hit. If it would
                // leave before it enters, it misses.
                const float enter = std::max(std::max(0.0f, std::min(t0x, t1x)),
                                             std::max(std::min(t0y, t1y), std::min(t0z, t1z)));
                const float leave = std::min(std::min(best[i], std::max(t0x, t1x)),
                                             std::min(std::max(t0y, t1y), std::max(t0z, t1z)));
                // Single & operators evaluate all three tests without a branch, which keeps the
                // loop easy to vectorise. A ray without a direction has best -1, fails the first
                // test and stays closed.
                open[i] = (c.near <= best[i]) & (cc - along * along <= c.radius2) & (enter <= leave);
                anyOpen |= open[i];
            }
            if (!anyOpen) continue;
            if (!prepared) {
                // The part of the exact test that depends only on the shape and the origin is done
                // once per candidate, and only if some ray needs it.
                shape = ShapeQuery::FromOrigin(*c.shape, origin);
                prepared = true;
            }
            bool hit = false;
            for (size_t i = begin; i < end; ++i) {
                if (!open[i]) continue;
                float t;
                if (ShapeQuery::Distance(shape, {bx[i], by[i], bz[i]}, {ix[i], iy[i], iz[i]}, best[i], t)) {
                    best[i] = t;
                    hit = true;
                }
            }
            // Once every ray of the cone has a nearer hit, later candidates that begin beyond the
            // farthest of those hits skip the cone as a whole.
            if (hit) cone.reach = *std::max_element(best + begin, best + end);
        }
    }
    r = 0;
    for (const FanRays& f : fans) {
        if (!(f.maxDistance >= 0)) continue;
        const size_t n = std::min(f.directions.size(), f.distances.size());
        for (size_t i = 0; i < n; ++i, ++r)
            if (best[r] >= 0) f.distances[i] = best[r];
    }
}

void PhysicsWorld::OptimizeBroadphase() {
    Impl& w = *impl_;
    // Attaches pending colliders first, so that their proxies are part of the tree being rebuilt.
    SyncTransforms();
    w.broadphase.optimize();
    // New proxies start in the broadphase's moving set and move into its fixed set, one insertion at a
    // time, within the next steps; the tree is rebuilt again in the step they move.
    w.optimizeSteps = kFixedSetSteps;
}

int PhysicsWorld::broadphaseDepth() const {
    const btDbvtBroadphase& b = impl_->broadphase;
    int depth = 0;
    // The broadphase keeps one tree for moving and one for resting proxies; the deeper one counts,
    // and two empty trees give 0.
    for (const btDbvt& set : b.m_sets)
        if (set.m_root) depth = std::max(depth, btDbvt::maxdepth(set.m_root));
    return depth;
}

// The same question as Raycast, answered by Bullet's narrow phase instead of ShapeQuery, so the
// two can be compared. It always looks for the closest hit, even when `hit` is null.
bool PhysicsWorld::RaycastBulletReference(const vec3& origin, const vec3& direction, float maxDistance,
                                          uint32_t mask, RaycastHit* hit) {
    Impl& w = *impl_;
    vec3 d = math::Normalize(direction);
    if (d == vec3(0) || !(maxDistance >= 0)) return false;
    w.ResolveAttachments();
    struct Callback : btCollisionWorld::RayResultCallback {
        Callback(Impl& w, const vec3& o, uint32_t mask) : w(w), o(o), mask(mask) {}
        // Triggers and masked layers are rejected before the narrow phase, as Bullet's filtering does.
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            auto* obj = static_cast<const btCollisionObject*>(proxy->m_clientObject);
            if (!Impl::IsBodyObject(obj) && obj->getUserIndex() < 0) return false;
            // For a body this tests the combined layers of its colliders, so addSingleResult has
            // to check the collider that was hit once more.
            ObjectInfo info = w.Info(obj);
            return !info.trigger && (info.layers & mask) != 0;
        }
        btScalar addSingleResult(btCollisionWorld::LocalRayResult& r, bool) override {
            int child = r.m_localShapeInfo ? r.m_localShapeInfo->m_triangleIndex : -1;
            int s = w.ColliderOf(r.m_collisionObject, child);
            if (s < 0) return m_closestHitFraction;
            const ColliderRec& c = w.colliders[static_cast<size_t>(s)];
            if (c.trigger || !(w.LayerBit(c) & mask) || ShapeQuery::Contains(c.world, o))
                return m_closestHitFraction;
            if (r.m_hitFraction < m_closestHitFraction) {
                m_closestHitFraction = r.m_hitFraction;
                m_collisionObject = r.m_collisionObject;
                slot = s;
                normal = FromBt(r.m_hitNormalLocal);
            }
            return m_closestHitFraction;
        }
        Impl& w;
        vec3 o;
        uint32_t mask;
        int slot = -1;
        vec3 normal{0};
    } cb(w, origin, mask);
    w.world.rayTest(ToBt(origin), ToBt(origin + d * maxDistance), cb);
    if (cb.slot < 0) return false;
    // Bullet reports hits as a fraction of the ray: 0.25 of a 20 m ray is a distance of 5 m.
    if (hit) w.Fill(*hit, cb.slot, origin, d, cb.m_closestHitFraction * maxDistance, cb.normal);
    return true;
}

size_t PhysicsWorld::colliderCount() const {
    return impl_->colliderCount;
}
size_t PhysicsWorld::bodyCount() const {
    return impl_->bodyCount;
}

void PhysicsWorld::Add(Collider& c) {
    // A second registration is ignored, so a collider holds one slot at most.
    if (c.slot_ >= 0) return;
    Impl& w = *impl_;
    int slot = w.NewColliderSlot();
    ColliderRec& rec = w.colliders[static_cast<size_t>(slot)];
    // A reused slot may still hold old values; the reset gives each collider a clean record.
    rec = ColliderRec{};
    rec.used = true;
    rec.needsAttach = true;
    rec.ref = Ref<Collider>(&c);
    rec.go = Ref<GameObject>(&c.gameObject());
    rec.trigger = c.isTrigger();
    c.slot_ = slot;
    // Nothing enters Bullet yet. The next step or query attaches the collider, so several changes
    // before that cost one build.
    w.attachPending = true;
    ++w.colliderCount;
}

void PhysicsWorld::Remove(Collider& c) {
    if (c.slot_ < 0) return;
    Impl& w = *impl_;
    int slot = c.slot_;
    // Cleared at once, so that a callback that removes the same collider again returns at the top.
    c.slot_ = -1;
    w.Detach(slot);
    w.colliders[static_cast<size_t>(slot)] = ColliderRec{};
    w.freeColliders.push_back(slot);
    --w.colliderCount;
    // Sent last, when the tables are consistent again, because receivers may add or remove
    // components from within their callbacks.
    w.SendExitsFor(slot);
}

void PhysicsWorld::Add(Rigidbody& rb) {
    if (rb.slot_ >= 0) return;
    Impl& w = *impl_;
    int slot = w.NewBodySlot();
    BodyRec& b = w.bodies[static_cast<size_t>(slot)];
    b = BodyRec{};
    b.used = true;
    b.ref = Ref<Rigidbody>(&rb);
    b.go = Ref<GameObject>(&rb.gameObject());
    // Built without Bullet's inner tree of children, and empty: the colliders join it in
    // ResolveAttachments.
    b.compound = std::make_unique<btCompoundShape>(false, 0);
    btTransform pose = Impl::BodyObjectPose(rb.gameObject());
    b.motion = std::make_unique<btDefaultMotionState>(pose);
    btRigidBody::btRigidBodyConstructionInfo info(rb.mass(), b.motion.get(), b.compound.get());
    b.body = std::make_unique<btRigidBody>(info);
    b.body->setUserIndex(-1);
    // The second index marks the object as a body and leads to its record; its colliders are found
    // through `children`.
    b.body->setUserIndex2(slot);
    b.kinematic = !rb.isKinematic();  // forces the first settings pass to apply the mode
    rb.slot_ = slot;
    // Adding the body gives it the world's gravity, so its own settings have to be applied
    // afterwards.
    w.world.addRigidBody(b.body.get());
    w.ApplyBodySettings(b);
    // Picks up the velocities that Remove stored in the component, or whatever it held before its
    // first registration.
    b.body->setLinearVelocity(ToBt(rb.velocity_));
    b.body->setAngularVelocity(ToBt(rb.angularVelocity_));
    b.version = rb.transform().version();
    w.attachPending = true;  // colliders below may now belong to this body
    ++w.bodyCount;
}

// Stores the velocities in the component, releases the body's colliders and frees the slot. No
// exits are sent here: the next step checks the pairs against the colliders' new attachment.
void PhysicsWorld::Remove(Rigidbody& rb) {
    if (rb.slot_ < 0) return;
    Impl& w = *impl_;
    int slot = rb.slot_;
    BodyRec& b = w.bodies[static_cast<size_t>(slot)];
    rb.velocity_ = FromBt(b.body->getLinearVelocity());
    rb.angularVelocity_ = FromBt(b.body->getAngularVelocity());
    // Both solids and triggers of this body are released. It has to happen while the record is
    // intact, as Detach works on its compound and its Bullet body.
    for (size_t i = 0; i < w.colliders.size(); ++i) {
        ColliderRec& c = w.colliders[i];
        if (c.used && c.body == slot) {
            w.Detach(static_cast<int>(i));
            c.needsAttach = true;
        }
    }
    w.world.removeRigidBody(b.body.get());
    rb.slot_ = -1;
    w.bodies[static_cast<size_t>(slot)] = BodyRec{};
    w.freeBodies.push_back(slot);
    // The released colliders are attached again later, to a registered body further up or else as
    // static ones.
    w.attachPending = true;
    --w.bodyCount;
}

// Only marks the collider; the rebuild waits for the next step or query.
void PhysicsWorld::ColliderChanged(Collider& c) {
    if (c.slot_ < 0) return;
    impl_->colliders[static_cast<size_t>(c.slot_)].needsAttach = true;
    impl_->attachPending = true;
}

void PhysicsWorld::BodyChanged(Rigidbody& rb) {
    // An unregistered body needs nothing, as Add reads its settings anyway.
    if (rb.slot_ < 0) return;
    impl_->ApplyBodySettings(impl_->bodies[static_cast<size_t>(rb.slot_)]);
}

vec3 PhysicsWorld::Velocity(const Rigidbody& rb) const {
    // Without a body in the world, the component's stored value is the answer.
    if (rb.slot_ < 0) return rb.velocity_;
    return FromBt(impl_->bodies[static_cast<size_t>(rb.slot_)].body->getLinearVelocity());
}

void PhysicsWorld::SetVelocity(Rigidbody& rb, const vec3& v) {
    if (rb.slot_ < 0) return;
    BodyRec& b = impl_->bodies[static_cast<size_t>(rb.slot_)];
    if (b.kinematic) return;  // a kinematic body's velocity comes from its moves
    b.body->setLinearVelocity(ToBt(v));
}

vec3 PhysicsWorld::AngularVelocity(const Rigidbody& rb) const {
    if (rb.slot_ < 0) return rb.angularVelocity_;
    return FromBt(impl_->bodies[static_cast<size_t>(rb.slot_)].body->getAngularVelocity());
}

void PhysicsWorld::SetAngularVelocity(Rigidbody& rb, const vec3& av) {
    if (rb.slot_ < 0) return;
    BodyRec& b = impl_->bodies[static_cast<size_t>(rb.slot_)];
    if (b.kinematic) return;
    b.body->setAngularVelocity(ToBt(av));
}

// Places a body at once, without a sweep or a velocity from the jump. A null pointer leaves that
// part of the pose as it is, and so does not cancel a pending kinematic move of that part.
void PhysicsWorld::Teleport(Rigidbody& rb, const vec3* position, const quat* rotation) {
    if (rb.slot_ < 0) return;
    Impl& w = *impl_;
    BodyRec& b = w.bodies[static_cast<size_t>(rb.slot_)];
    btTransform pose = b.body->getWorldTransform();
    if (position) pose.setOrigin(ToBt(*position));
    if (rotation) pose.setRotation(ToBt(*rotation));
    b.body->setWorldTransform(pose);
    // All three copies of the pose must agree: a kinematic body's velocity is derived from the
    // interpolation pose, and SyncBodiesIn takes the motion state as its starting target.
    b.body->setInterpolationWorldTransform(pose);
    b.motion->setWorldTransform(pose);
    if (position) b.hasMovePos = false;
    if (rotation) b.hasMoveRot = false;
    // Marks the transform's present state as known, so that the next step does not apply it over
    // this pose.
    b.version = rb.transform().version();
    w.world.updateSingleAabb(b.body.get());
    // Queries read the cached shapes, so they find the colliders at the new place before the next
    // step.
    w.RefreshBodyColliderCaches(b);
}

// Only records the target: the next step moves the body there and then writes the transform. Of
// several calls before a step, the last one counts, separately for position and rotation.
void PhysicsWorld::MoveKinematic(Rigidbody& rb, const vec3* position, const quat* rotation) {
    if (rb.slot_ < 0) return;
    BodyRec& b = impl_->bodies[static_cast<size_t>(rb.slot_)];
    if (position) b.movePos = *position, b.hasMovePos = true;
    if (rotation) b.moveRot = *rotation, b.hasMoveRot = true;
}

}  // namespace engine
