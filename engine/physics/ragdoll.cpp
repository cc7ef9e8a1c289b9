/*
 * Turns the bodies below an object dynamic and starts them all with one velocity.
 */
#include "engine/physics/ragdoll.h"

#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"

namespace engine {

int Ragdoll::Release(GameObject& root, const vec3& velocity) {
    int released = 0;
    for (Rigidbody* body : root.GetComponentsInChildren<Rigidbody>()) {
        // The root's own body, if found, keeps its state.
        if (&body->gameObject() == &root) continue;
        body->SetIsKinematic(false);
        body->SetVelocity(velocity);
        ++released;
    }
    return released;
}

}  // namespace engine
