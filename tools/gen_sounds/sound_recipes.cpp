#include "tools/gen_sounds/sound_recipes.h"

#include "tools/gen_sounds/synth.h"

namespace gen_sounds {

namespace {

// Two soft steps per 0.8 s pass, each over before the next starts, so the clip loops without a seam.
void Footsteps(Synth& s) {
    for (float at : {0.0f, 0.4f}) {
        s.NoiseBurst(at, 0.12f, 0.9f, 0.025f, 900.0f);           // heel on the floor
        s.Tone(at, 0.12f, 0.5f, 95.0f, 70.0f, 0.002f, 0.03f);    // body of the thud
        s.NoiseBurst(at + 0.05f, 0.08f, 0.3f, 0.015f, 3000.0f);  // sole scuff
    }
}

std::vector<float> WalkLoop() {
    Synth s(kSampleRate, 0.8f, 0x5eed01);
    Footsteps(s);
    s.Normalize(0.6f);
    return s.samples();
}

// The footsteps with the carried gun rattling a moment after each step.
std::vector<float> GunWalkLoop() {
    Synth s(kSampleRate, 0.8f, 0x5eed02);
    Footsteps(s);
    for (float at : {0.06f, 0.46f}) {
        s.Tone(at, 0.1f, 0.25f, 2300.0f, 2250.0f, 0.001f, 0.02f);
        s.Tone(at + 0.012f, 0.1f, 0.2f, 3150.0f, 3100.0f, 0.001f, 0.018f);
        s.NoiseBurst(at, 0.05f, 0.25f, 0.01f, 6000.0f);
    }
    s.Normalize(0.6f);
    return s.samples();
}

// A short falling groan, then the body hitting the floor.
std::vector<float> GuardDeath() {
    Synth s(kSampleRate, 1.0f, 0x5eed03);
    s.Buzz(0.0f, 0.55f, 0.5f, 210.0f, 85.0f, 0.02f, 0.25f);
    s.NoiseBurst(0.0f, 0.3f, 0.15f, 0.08f, 1500.0f);
    s.NoiseBurst(0.55f, 0.4f, 1.0f, 0.06f, 500.0f);
    s.Tone(0.55f, 0.4f, 0.8f, 80.0f, 45.0f, 0.003f, 0.08f);
    s.FadeOut(0.1f);
    s.Normalize(0.8f);
    return s.samples();
}

}  // namespace

std::vector<float> MakeSound(std::string_view name) {
    if (name == "walk_loop") return WalkLoop();
    if (name == "gun_walk_loop") return GunWalkLoop();
    if (name == "guard_death") return GuardDeath();
    return {};
}

}  // namespace gen_sounds
