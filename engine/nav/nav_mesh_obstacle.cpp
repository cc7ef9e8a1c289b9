/*
 * Watches the object's pose each frame and rebuilds the active nav mesh once a carving obstacle
 * has moved and come to rest.
 */
#include "engine/nav/nav_mesh_obstacle.h"

#include "engine/nav/nav_mesh_surface.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace engine {

// The starting pose counts as built, so an obstacle that stays put causes no rebuild.
void NavMeshObstacle::Start() {
    builtPosition_ = lastPosition_ = transform().position();
    builtRotation_ = lastRotation_ = transform().rotation();
    stillFor_ = 0;
}

void NavMeshObstacle::LateUpdate() {
    if (!carve) return;
    const vec3 p = transform().position();
    const quat r = transform().rotation();
    if (p != lastPosition_ || r != lastRotation_) {
        lastPosition_ = p;
        lastRotation_ = r;
        stillFor_ = 0;
        return;
    }
    if (p == builtPosition_ && r == builtRotation_) return;
    stillFor_ += Time::deltaTime();
    if (stillFor_ < timeToStationary) return;
    // Recorded before the build, so a failed one is not repeated on each following frame.
    builtPosition_ = p;
    builtRotation_ = r;
    NavMeshSurface* surface = NavMeshSurface::Active();
    // A failed rebuild is logged by Build and keeps the mesh built before.
    if (surface && transform().IsChildOf(surface->transform())) static_cast<void>(surface->Build());
}

}  // namespace engine
