#pragma once
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Mesh;
class MeshFilter;
class MeshRenderer;
}  // namespace engine

namespace game {

// A guard's visible view fan: a flat sector rebuilt every frame from `Num` rays, so that walls cut it.
// Display only; the guard decides on its own what it sees.
class EyeArea : public engine::Component {
  public:
    int Num = 60;
    float Angle = 60.0f;
    float Radius = 8.0f;
    engine::Color Red{1, 0, 0, 0.25f};
    engine::Color Green{0, 1, 0, 0.25f};

    void Start() override;
    void Update() override;

    void OnFindPlayer();
    void OnLosePlayer();
    engine::vec3 getScale() const;
    // The current fan colour and vertices (fan-local).
    engine::Color color() const;
    const std::vector<engine::vec3>& vertices() const { return mVertices; }
    // Rays cast by all fans since start-up (the benchmark reads it).
    static uint64_t RaysCast;

  private:
    // Direction of ray i in the fan's own frame, and its angle in degrees.
    float rayAngle(int i) const {
        return -Angle * 0.5f + Angle / static_cast<float>(Num) * static_cast<float>(i);
    }
    void setColor(const engine::Color& c);

    engine::Mesh* mMesh = nullptr;  // owned by the mesh filter
    engine::Ref<engine::MeshFilter> filter_;
    engine::Ref<engine::MeshRenderer> renderer_;
    std::vector<engine::vec3> mVertices;
    std::vector<uint32_t> mTriangles;
    std::vector<engine::vec3> localDirs_;  // unit ray directions in the fan's frame
    std::vector<engine::quat> rayTurns_;   // each ray's turn about the world vertical
    std::vector<engine::vec3> rayDirs_;    // this frame's world ray directions
    std::vector<float> rayLengths_;        // and their lengths
    engine::vec3 mWorldScale{1};
};

}  // namespace game
