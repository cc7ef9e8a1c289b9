/*
 * Emits, moves and retires particles on the CPU and turns the living ones into quads. Update
 * drives Simulate, which ages and removes particles before emitting new ones through Emit. Play
 * sets up a cycle and fires its burst, and cycleTime_ with emittedInCycle_ then tracks how much of
 * the steady emission has been paid out. BuildMesh only reads the particles, so it can run several
 * times per step for different camera axes.
 */
#include "engine/render/particle_system.h"

#include <algorithm>

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/time/time.h"

namespace engine {
namespace {
std::vector<ParticleSystem*>& Registry() {
    static std::vector<ParticleSystem*> list;
    return list;
}
// Built on first use and shared by the systems that have no material set.
const Material& DefaultMaterial() {
    static const Material m(Shader::Find("Particles/Additive"));
    return m;
}
}  // namespace

ParticleSystem::~ParticleSystem() {
    if (registered_) std::erase(Registry(), this);
}

void ParticleSystem::Awake() {
    // Varies the random sequence by handle index, so systems started together differ. It has to
    // come before Play, whose burst already draws random numbers.
    rng_ ^= static_cast<uint32_t>(handle().index * 2654435761u);
    mesh_.name = "particles";
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnEnable() {
    if (!registered_) Registry().push_back(this);
    registered_ = true;
}

void ParticleSystem::OnDisable() {
    if (registered_) std::erase(Registry(), this);
    registered_ = false;
}

const std::vector<ParticleSystem*>& ParticleSystem::All() {
    return Registry();
}

void ParticleSystem::Play(bool withChildren) {
    if (withChildren) {
        // Passing false keeps each system found from searching its own children again.
        for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->Play(false);
        return;
    }
    playing_ = true;
    // A restart resets the cycle but leaves living particles in place; only Clear removes them.
    cycleTime_ = 0;
    emittedInCycle_ = 0;
    Emit(burstCount);
}

void ParticleSystem::Stop(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->Stop(false);
        return;
    }
    playing_ = false;
}

void ParticleSystem::Clear(bool withChildren) {
    if (withChildren) {
        for (ParticleSystem* p : gameObject().GetComponentsInChildren<ParticleSystem>(true)) p->Clear(false);
        return;
    }
    particles_.clear();
}

// Xorshift step; the low 24 bits fit a float exactly, giving a value from 0 to 1 with both ends
// possible.
float ParticleSystem::Rand01() {
    rng_ ^= rng_ << 13;
    rng_ ^= rng_ >> 17;
    rng_ ^= rng_ << 5;
    return static_cast<float>(rng_ & 0xffffff) / static_cast<float>(0xffffff);
}

void ParticleSystem::Emit(int count) {
    const Transform& t = transform();
    vec3 origin = t.position();
    vec3 axis = math::Normalize(t.TransformDirection(direction));
    if (glm::length(axis) == 0) axis = vec3(0, 1, 0);
    // The helper must not be nearly parallel to the axis, or the cross product would shrink
    // towards zero and could not be normalised. An upward axis therefore uses X.
    vec3 helper = std::abs(axis.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0);
    vec3 u = glm::normalize(glm::cross(axis, helper)), w = glm::cross(axis, u);
    float spread = glm::radians(glm::clamp(spreadAngle, 0.0f, 180.0f));
    // A zero or negative count emits nothing, and the particle limit silently cuts a larger one
    // short.
    for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles; ++i) {
        // The square root keeps directions from bunching around the axis. With a 35 degree spread,
        // a draw of 0.25 gives 17.5 degrees rather than 8.75.
        float theta = spread * std::sqrt(Rand01()), phi = 2 * kPi * Rand01();
        vec3 dir = axis * std::cos(theta) + (u * std::cos(phi) + w * std::sin(phi)) * std::sin(theta);
        // Varies life by a quarter either way, so 0.6 s becomes 0.45 to 0.75 s. The floor keeps
        // BuildMesh from dividing by zero.
        float life = std::max(0.01f, startLifetime * (0.75f + 0.5f * Rand01()));
        particles_.push_back({origin, dir * startSpeed * (0.7f + 0.6f * Rand01()), 0.0f, life});
    }
}

void ParticleSystem::Simulate(float dt) {
    if (dt <= 0) return;
    for (Particle& p : particles_) {
        p.age += dt;
        p.velocity.y -= gravity * dt;
        p.position += p.velocity * dt;
    }
    std::erase_if(particles_, [](const Particle& p) { return p.age >= p.lifetime; });
    if (playing_) {
        cycleTime_ += dt;
        // Counted from the cycle start, so rounding never loses a particle over a cycle.
        int due = static_cast<int>(emissionRate * std::min(cycleTime_, duration) + 1e-3f);
        Emit(due - emittedInCycle_);
        emittedInCycle_ = std::max(due, emittedInCycle_);
        if (cycleTime_ >= duration) {
            if (looping) {
                cycleTime_ = 0;
                emittedInCycle_ = 0;
                Emit(burstCount);
            } else {
                playing_ = false;
            }
        }
    }
}

void ParticleSystem::Update() {
    Simulate(Time::deltaTime());
    if (destroyOnFinish && !IsAlive()) Destroy(&gameObject());
}

const Material* ParticleSystem::drawMaterial() const {
    return material ? material.get() : &DefaultMaterial();
}

const Mesh* ParticleSystem::BuildMesh(const vec3& right, const vec3& up) {
    if (particles_.empty()) return nullptr;
    auto& v = mesh_.MutableVertices();
    auto& n = mesh_.MutableNormals();
    auto& col = mesh_.MutableColors();
    size_t count = particles_.size();
    col.resize(count * 4);
    v.resize(count * 4);
    n.resize(count * 4);
    std::vector<uint32_t> idx(count * 6);
    for (size_t i = 0; i < count; ++i) {
        const Particle& p = particles_[i];
        float t = p.age / p.lifetime;
        // With the default sizes the half width goes from 0.125 at birth towards 0.0375 at the end
        // of life.
        float half = 0.5f * startSize * glm::mix(1.0f, endSizeScale, t);
        vec3 r = right * half, u = up * half;
        v[i * 4 + 0] = p.position - r - u;
        v[i * 4 + 1] = p.position - r + u;
        v[i * 4 + 2] = p.position + r + u;
        v[i * 4 + 3] = p.position + r - u;
        Color c = glm::mix(startColor, endColor, t);
        for (int k = 0; k < 4; ++k) {
            n[i * 4 + k] = vec3(0, 1, 0);
            col[i * 4 + k] = c;
        }
        uint32_t b = static_cast<uint32_t>(i * 4);
        uint32_t* q = &idx[i * 6];
        q[0] = b;
        q[1] = b + 1;
        q[2] = b + 2;
        q[3] = b;
        q[4] = b + 2;
        q[5] = b + 3;
    }
    mesh_.SetTriangles(std::move(idx));
    // The same mesh is reused, so the next call overwrites the quads returned here.
    return &mesh_;
}

}  // namespace engine
