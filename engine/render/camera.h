#pragma once
#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "engine/render/render_texture.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace engine {

struct ScreenRay {
    vec3 origin{0};
    vec3 direction{0, 0, 1};
    vec3 GetPoint(float distance) const { return origin + direction * distance; }
};

// Depth-texture mode flags; the full-screen pass reads the depth image while `Depth` is set.
enum DepthTextureMode : int { kDepthNone = 0, kDepthTexture = 1, kDepthNormals = 2, kDepthMotionVectors = 4 };

// A view of the scene. Looks along its transform's forward (+Z) with +Y up. Screen points are in the
// target's pixels: logical pixels for the screen (origin bottom-left), texels for a render texture; z is
// the distance in front of the camera along its forward axis.
class Camera : public Component {
  public:
    // Serialised fields.
    float fieldOfView = 60.0f;  // vertical, degrees
    bool orthographic = false;
    float orthographicSize = 5.0f;  // half the view height, metres
    float nearClipPlane = 0.3f;
    float farClipPlane = 1000.0f;
    Color backgroundColor{0.19f, 0.30f, 0.47f, 1.0f};
    CameraClear clearFlags = CameraClear::SolidColor;
    float depth = 0;  // drawing order among cameras of one target, lower first
    uint32_t cullingMask = 0xffffffffu;
    bool isMain = false;  // the main camera; else the first screen camera is
    int depthTextureMode = kDepthNone;
    std::shared_ptr<RenderTexture> targetTexture;
    // Full-screen pass: the camera image drawn through this material (null: no pass).
    std::shared_ptr<Material> postMaterial;

    ~Camera() override;
    void OnEnable() override;
    void OnDisable() override;

    // The main camera, or null when no camera is enabled.
    static Camera* main();
    // Enabled cameras in the order they were enabled.
    static const std::vector<Camera*>& allCameras();

    glm::ivec2 pixelSize() const;
    float aspect() const;
    // World to the backend's eye space (right-handed, looking down -Z).
    glm::mat4 viewMatrix() const;
    glm::mat4 projectionMatrix() const;

    vec3 WorldToViewportPoint(const vec3& world) const;  // x, y in 0..1 across the view; z distance
    vec3 WorldToScreenPoint(const vec3& world) const;
    vec3 ViewportToWorldPoint(const vec3& viewport) const;  // z: distance in front of the camera
    vec3 ScreenToWorldPoint(const vec3& screen) const;
    ScreenRay ViewportPointToRay(const vec2& viewport) const;
    ScreenRay ScreenPointToRay(const vec2& screen) const;

  private:
    bool registered_ = false;
};

}  // namespace engine
