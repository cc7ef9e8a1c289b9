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
// With `NearRadius` > 0 the fan also shows the guard's near field, the front half-disc it sees in at
// any angle, as two fainter wedges beside the cone (also cut by walls). Display only; the guard
// decides on its own what it sees. Red stays on for at least `MinRedSeconds` after a find, so that a
// capture reads on screen even when the chase is short.
class EyeArea : public engine::Component {
  public:
    int Num = 60;         // rays across the cone (> 0)
    float Angle = 60.0f;  // full width of the drawn cone, degrees (0..360)
    float Radius = 8.0f;  // length of the rays, metres (> 0)
    engine::Color Red{1, 0, 0, 0.25f};
    engine::Color Green{0, 1, 0, 0.25f};
    float NearRadius = 0.0f;  // metres; 0: no near field drawn
    int NearNum = 12;         // rays per near-field wedge
    float NearAlpha = 0.45f;  // the near field's opacity relative to the cone's
    float MinRedSeconds = 0.5f;

    void Start() override;
    void Update() override;

    void OnFindPlayer();
    void OnLosePlayer();
    // Keeps the fan red for `seconds` of game time from now, whatever the guard does meanwhile.
    void HoldRed(float seconds);
    engine::vec3 getScale() const;
    // The current fan colour and vertices (fan-local).
    engine::Color color() const;
    const std::vector<engine::vec3>& vertices() const { return mVertices; }
    // The near field's vertices (fan-local): its own centre, then the left wedge's rays from -90
    // degrees to the cone's first ray, then the right wedge's from the cone's last ray to +90.
    const std::vector<engine::vec3>& nearVertices() const { return mNearVertices; }
    // Rays cast by all fans since start-up (the benchmark reads it).
    static uint64_t RaysCast;

  private:
    // Direction of ray i in the fan's own frame, and its angle in degrees.
    float rayAngle(int i) const {
        return -Angle * 0.5f + Angle / static_cast<float>(Num) * static_cast<float>(i);
    }
    void setColor(const engine::Color& c);
    float nearRayAngle(int i) const;
    // False when the mesh already holds these vertices.
    bool uploadMesh();
    void uploadTriangles();

    engine::Mesh* mMesh = nullptr;  // owned by the mesh filter
    engine::Ref<engine::MeshFilter> filter_;
    engine::Ref<engine::MeshRenderer> renderer_;
    std::vector<engine::vec3> mVertices;
    std::vector<uint32_t> mTriangles;
    std::vector<engine::vec3> localDirs_;  // unit ray directions in the fan's frame
    std::vector<engine::vec3> rayDirs_;    // this frame's world ray directions
    std::vector<float> rayLengths_;        // and their lengths
    engine::vec3 mWorldScale{1};
    std::vector<engine::vec3> mNearVertices;
    std::vector<engine::vec3> nearDirs_;
    std::vector<engine::vec3> nearRayDirs_;  // world directions of the near rays, this frame
    std::vector<float> nearLengths_;
    float redUntil_ = -1.0f;  // game time
    bool greenPending_ = false;
};

}  // namespace game
