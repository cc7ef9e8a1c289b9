/*
 * Schedules one delayed play at start and looks up the particle system only when that call fires.
 */
#include "game/effect_delay.h"

#include "engine/core/log.h"
#include "engine/render/particle_system.h"

namespace game {

void EffectDelay::Start() {
    // Invoke finds the method by this string, so renaming Play means changing it here too.
    Invoke("Play", DelayTime);
}

void EffectDelay::Play() {
    engine::GameObject* root = ParticleRoot.get();
    if (!root) {
        engine::Log::Error("EffectDelay on ", name(), ": ParticleRoot is not set or gone");
        return;
    }
    auto* particles = root->GetComponent<engine::ParticleSystem>();
    if (!particles) {
        engine::Log::Error("EffectDelay on ", name(), ": ", root->name(), " carries no particle system");
        return;
    }
    particles->Play(WithChild);
}

}  // namespace game
