#pragma once
#include <memory>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/scene/component.h"

namespace engine {

// A small CPU particle system: particles leave the object's position in a cone around `direction`
// (local), fly under gravity, shrink and fade from `startColor` to `endColor`, and are drawn as
// camera-facing quads in one mesh. Simulated on game time in Update.
class ParticleSystem : public Component {
  public:
    float duration = 1.0f;  // seconds of emission per cycle
    bool looping = false;
    bool playOnAwake = true;
    float startLifetime = 0.6f;
    float startSpeed = 3.0f;
    float startSize = 0.25f;
    float endSizeScale = 0.3f;  // size at the end of life, relative to startSize
    Color startColor{1, 0.9f, 0.5f, 1};
    Color endColor{1, 0.5f, 0.2f, 0};
    float emissionRate = 0;  // particles per second over the duration
    int burstCount = 12;     // particles emitted at the start of each cycle
    int maxParticles = 256;
    vec3 direction{0, 1, 0};
    float spreadAngle = 35.0f;     // cone half angle, degrees
    float gravity = 0;             // metres per second squared, downwards
    bool destroyOnFinish = false;  // destroys its object once stopped and empty
    int sortingOrder = 0;
    std::shared_ptr<Material> material;

    ~ParticleSystem() override;
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    // Starts (or restarts) emission; with children, every system below this object too.
    void Play(bool withChildren = true);
    // Stops emission; living particles finish their life.
    void Stop(bool withChildren = true);
    void Clear(bool withChildren = true);
    bool isPlaying() const { return playing_; }
    // Emitting or with living particles.
    bool IsAlive() const { return playing_ || !particles_.empty(); }
    int particleCount() const { return static_cast<int>(particles_.size()); }
    void Simulate(float dt);

    // Rebuilds the quads facing a camera with these world axes; null when there is nothing to draw.
    const Mesh* BuildMesh(const vec3& cameraRight, const vec3& cameraUp);
    const Material* drawMaterial() const;
    static const std::vector<ParticleSystem*>& All();

  private:
    struct Particle {
        vec3 position, velocity;
        float age, lifetime;
    };
    void Emit(int count);
    float Rand01();
    std::vector<Particle> particles_;
    Mesh mesh_;
    bool playing_ = false;
    float cycleTime_ = 0;
    int emittedInCycle_ = 0;
    uint32_t rng_ = 0x9e3779b9u;
    bool registered_ = false;
};

}  // namespace engine
