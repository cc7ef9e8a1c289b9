/*
 * Walks an object along the nav mesh, one fixed step at a time. SetDestination only records a
 * goal; the next Advance has Repath turn it into corners, picks a speed from the distance left,
 * walks the corners and writes the transform. The polygon and the corners belong to one mesh, so a
 * mesh with another id brings a new lookup and, with a goal set, a new path. Distances are
 * measured at mesh height, with baseOffset taken off the transform's position.
 */
#include "engine/nav/nav_mesh_agent.h"

#include <cmath>
#include <limits>

#include "engine/core/log.h"
#include "engine/nav/nav_mesh.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace engine {

namespace {

// Corners closer than this count as reached.
constexpr float kCornerReach = 1e-3f;

}  // namespace

NavMeshAgent::~NavMeshAgent() = default;

// The old corners stay until the next Advance, so hasPath and remainingDistance still describe the
// previous path while pathPending is true.
bool NavMeshAgent::SetDestination(const vec3& target) {
    destination_ = target;
    hasDestination_ = true;
    pathPending_ = true;
    return true;
}

// The goal is dropped too, so SetDestination belongs after Warp. Recording polygon, mesh id and
// placed_ lets the next Advance go on without another lookup.
bool NavMeshAgent::Warp(const vec3& position) {
    NavMeshSurface* surface = NavMeshSurface::Active();
    const NavMesh* mesh = surface ? surface->navMesh() : nullptr;
    if (!mesh) {
        Log::Warning("NavMeshAgent on ", name(), ": Warp with no nav mesh");
        return false;
    }
    vec3 on;
    uint64_t poly = mesh->Locate(position, on);
    if (!poly) {
        Log::Warning("NavMeshAgent on ", name(), ": no nav mesh near the warp point");
        return false;
    }
    poly_ = poly;
    pathMeshId_ = mesh->id();
    onMesh_ = true;
    placed_ = on;
    transform().SetPosition(on + vec3(0, baseOffset, 0));
    ResetPath();
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    nextCorner_ = 0;
    hasDestination_ = false;
    pathPending_ = false;
    remainingDistance_ = 0;
}

void NavMeshAgent::OnEnable() {
    velocity_ = vec3(0);
}
void NavMeshAgent::OnDisable() {
    velocity_ = vec3(0);
}

void NavMeshAgent::FixedUpdate() {
    NavMeshSurface* surface = NavMeshSurface::Active();
    const NavMesh* mesh = surface ? surface->navMesh() : nullptr;
    if (!mesh) {
        if (!warnedNoMesh_) Log::Warning("NavMeshAgent on ", name(), ": no nav mesh to walk on");
        warnedNoMesh_ = true;
        return;
    }
    warnedNoMesh_ = false;
    Advance(*mesh, Time::fixedDeltaTime());
}

// The pending flag is cleared even when the search fails, so a hopeless goal is not searched again
// on each step. hasDestination_ stays set, which lets a rebuilt mesh try once more.
void NavMeshAgent::Repath(const NavMesh& mesh) {
    pathPending_ = false;
    corners_.clear();
    nextCorner_ = 0;
    bool partial = false;
    vec3 from = transform().position() - vec3(0, baseOffset, 0);
    if (!mesh.FindPath(from, destination_, corners_, partial)) {
        Log::Debug("NavMeshAgent on ", name(), ": no path to (", destination_.x, ", ", destination_.y, ", ",
                   destination_.z, ")");
        remainingDistance_ = 0;
        return;
    }
    if (partial)
        Log::Debug("NavMeshAgent on ", name(), ": destination (", destination_.x, ", ", destination_.y, ", ",
                   destination_.z, ") unreachable; going to the nearest reachable point");
    if (corners_.size() > 1) nextCorner_ = 1;  // the first corner is the start
}

// With corners (0,0,0), (3,0,0), (3,0,4), nextCorner_ 1 and the agent at (1,0,0), the sum is 2 + 4
// = 6.
void NavMeshAgent::UpdateRemaining() {
    if (corners_.empty()) {
        remainingDistance_ = 0;
        return;
    }
    vec3 pos = transform().position() - vec3(0, baseOffset, 0);
    float d = glm::length(corners_[nextCorner_] - pos);
    for (size_t i = nextCorner_ + 1; i < corners_.size(); ++i)
        d += glm::length(corners_[i] - corners_[i - 1]);
    remainingDistance_ = d;
}

void NavMeshAgent::Advance(const NavMesh& mesh, float dt) {
    if (!(dt > 0)) return;
    const vec3 standing = transform().position() - vec3(0, baseOffset, 0);
    vec3 pos = standing;
    // Moved from outside (a parent's shake, a push): the polygon is looked up again, since a walk
    // along the surface that starts outside its polygon can end anywhere on that polygon's rim.
    if (onMesh_ && glm::length(pos - placed_) > 1e-4f) onMesh_ = false;
    if (!onMesh_ || pathMeshId_ != mesh.id()) {
        vec3 on;
        poly_ = mesh.Locate(pos, on);
        if (!poly_) {
            // Storing the mesh id below keeps later steps on the same mesh from repeating this
            // warning.
            if (onMesh_ || pathMeshId_ != mesh.id())
                Log::Warning("NavMeshAgent on ", name(), ": not on the nav mesh at (", pos.x, ", ", pos.y,
                             ", ", pos.z, ")");
            onMesh_ = false;
            pathMeshId_ = mesh.id();
            return;
        }
        pos = on;
        onMesh_ = true;
        // Corners from the old mesh may cross what is now blocked. The ids must be compared before
        // the stored one is overwritten.
        if (pathMeshId_ != mesh.id() && hasDestination_) pathPending_ = true;
        pathMeshId_ = mesh.id();
    }
    if (pathPending_ && hasDestination_) Repath(mesh);
    UpdateRemaining();

    // Speed along the path: accelerate toward `speed`, braking so as to come to rest at the stopping
    // distance; the direction is always toward the next corner, so the path is followed exactly.
    bool arrived = corners_.empty() || remainingDistance_ <= stoppingDistance + kCornerReach;
    float target = 0;
    if (!isStopped && !arrived) {
        // The highest speed that can still brake in time, from v² = 2ad: acceleration 8 with 0.25
        // m left gives 2 m/s. Not having arrived keeps the root's argument from going negative.
        float brake = std::sqrt(2 * std::max(acceleration, 0.0f) * (remainingDistance_ - stoppingDistance));
        target = std::min(std::max(speed, 0.0f), brake);
    }
    float step = acceleration > 0 ? acceleration * dt : std::numeric_limits<float>::max();
    float newSpeed = arrived ? 0.0f : math::MoveTowards(glm::length(velocity_), target, step);

    float travel = std::min(newSpeed * dt, std::max(0.0f, remainingDistance_ - stoppingDistance));
    vec3 moved = pos;
    vec3 lastDir = math::Normalize(velocity_);
    // One step may pass a corner: with travel 0.5 and a corner 0.2 away, 0.2 is spent reaching it
    // and 0.3 goes toward the next.
    while (travel > 0 && nextCorner_ < corners_.size()) {
        vec3 toCorner = corners_[nextCorner_] - moved;
        float d = glm::length(toCorner);
        // Avoids dividing by a near-zero length. At the last corner the loop must end here, or
        // leftover travel would keep it spinning.
        if (d <= kCornerReach) {
            if (nextCorner_ + 1 >= corners_.size()) break;
            ++nextCorner_;
            continue;
        }
        lastDir = toCorner / d;
        float go = std::min(travel, d);
        moved += lastDir * go;
        travel -= go;
        if (go >= d && nextCorner_ + 1 < corners_.size()) ++nextCorner_;
    }
    if (moved != pos) moved = mesh.MoveAlongSurface(poly_, pos, moved);
    // `pos` is on the mesh here, so the velocity is the walk alone, never a push's correction.
    velocity_ = (moved - pos) / dt;

    // Must match what the transform gets, or the next step takes the agent for pushed.
    placed_ = moved;
    // Compared with standing, not pos, so a snap onto the mesh is written even without a walk.
    if (moved != standing) transform().SetPosition(moved + vec3(0, baseOffset, 0));
    UpdateRemaining();

    vec3 flat(lastDir.x, 0, lastDir.z);
    if (updateRotation && glm::length(vec2(velocity_.x, velocity_.z)) > 1e-3f && glm::length(flat) > 1e-4f) {
        vec3 f = transform().forward();
        float yaw = std::atan2(f.x, f.z) * kRad2Deg;
        float want = std::atan2(flat.x, flat.z) * kRad2Deg;
        float delta = math::DeltaAngle(yaw, want);
        float turn = std::max(angularSpeed, 0.0f) * dt;
        // At 120 degrees per second and dt 0.02, yaw 10 with 40 wanted turns by 2.4 to 12.4.
        yaw += std::clamp(delta, -turn, turn);
        transform().SetRotation(math::AngleAxis(yaw, math::Up()));
    }
}

}  // namespace engine
