#pragma once
#include <string>
#include <vector>

namespace engine {

// A named method called on the actor's components when a clip pass reaches `time` (seconds into the
// clip, 0 to the clip's duration).
struct AnimationEvent {
    float time = 0;
    std::string function;
};

// What a state plays. The engine has no keyed poses: the renderer poses primitive models from the clip's
// name and the normalised time. Events are kept sorted by time.
struct AnimationClip {
    std::string name;
    float duration = 1;
    bool loop = true;
    std::vector<AnimationEvent> events;
};

}  // namespace engine
