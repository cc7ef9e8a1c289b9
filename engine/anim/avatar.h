#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace engine {

// The model an animator drives: the root of the primitive tree the renderer poses, and the rig name
// that tells it which pose family fits that tree. A model's own animator carries its model's avatar;
// an actor's animator takes it over to drive a model instantiated under the actor.
struct Avatar {
    Ref<GameObject> root;
    std::string rig;

    bool valid() const { return root.alive(); }
};

}  // namespace engine
