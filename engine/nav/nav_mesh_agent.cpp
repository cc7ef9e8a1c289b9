#include "engine/nav/nav_mesh_agent.h"

namespace engine {

NavMeshAgent::~NavMeshAgent() = default;
bool NavMeshAgent::SetDestination(const vec3& target) {
    destination_ = target;
    hasDestination_ = true;
    pathPending_ = true;
    return true;
}
bool NavMeshAgent::Warp(const vec3&) {
    return false;
}
void NavMeshAgent::ResetPath() {}
void NavMeshAgent::OnEnable() {}
void NavMeshAgent::OnDisable() {}
void NavMeshAgent::FixedUpdate() {}
void NavMeshAgent::Advance(const NavMesh&, float) {}
void NavMeshAgent::Repath(const NavMesh&) {}
void NavMeshAgent::UpdateRemaining() {}

}  // namespace engine
