#pragma once
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

class NavMesh;

// Walks its object along the active nav mesh. Agents update on each physics step, before the physics
// and before any Update, so facing that game code sets in Update wins over the agent's turning. The
// object's transform is written; a kinematic Rigidbody on it follows.
class NavMeshAgent : public Component {
  public:
    ~NavMeshAgent() override;

    float speed = 3.5f;             // metres per second
    float acceleration = 8.0f;      // metres per second squared
    float angularSpeed = 120.0f;    // degrees per second
    float stoppingDistance = 0.0f;  // stops once the remaining distance is at most this
    float radius = 0.5f;
    float height = 2.0f;
    float baseOffset = 0.0f;  // the object's height above the mesh
    bool updateRotation = true;
    bool isStopped = false;  // decelerates and holds while set; the path is kept

    // Settable any time, also in Awake before the mesh exists: the path is computed on the next update.
    // An unreachable destination takes the nearest reachable point (logged at debug level).
    bool SetDestination(const vec3& target);
    vec3 destination() const { return destination_; }
    bool pathPending() const { return pathPending_; }
    bool hasPath() const { return !corners_.empty(); }
    // Along the path from the agent to its end; 0 with no path.
    float remainingDistance() const { return remainingDistance_; }
    vec3 velocity() const { return velocity_; }
    // Teleports onto the mesh and clears the path. False if no mesh point is near.
    bool Warp(const vec3& position);
    void ResetPath();

    void OnEnable() override;
    void OnDisable() override;
    void FixedUpdate() override;

    // One update of `dt` seconds on `mesh` (the fixed step does this on the active mesh).
    void Advance(const NavMesh& mesh, float dt);

  private:
    void Repath(const NavMesh& mesh);
    void UpdateRemaining();

    vec3 destination_{0};
    bool hasDestination_ = false;
    bool pathPending_ = false;
    bool onMesh_ = false;
    std::vector<vec3> corners_;  // path corners still ahead, the end last
    size_t nextCorner_ = 0;
    float remainingDistance_ = 0;
    vec3 velocity_{0};
    uint64_t pathMeshId_ = 0;  // the mesh the path and the polygon belong to
    uint64_t poly_ = 0;        // the polygon under the agent
    vec3 placed_{0};           // where the agent last put itself; elsewhere, it was moved from outside
    bool warnedNoMesh_ = false;
};

}  // namespace engine
