#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace game {

// Plays the particle system of ParticleRoot DelayTime seconds of game time after its first frame
// (a delay of 0 plays within that frame), with its child systems when WithChild is set.
class EffectDelay : public engine::Component {
  public:
    engine::Ref<engine::GameObject> ParticleRoot;
    float DelayTime = 0;
    bool WithChild = false;

    void Start() override;
    // Called by name.
    void Play();
};

}  // namespace game
