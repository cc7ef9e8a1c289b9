/*
 * Keeps a list of enabled cameras and converts points between world, viewport and target pixels.
 * The conversions build on viewMatrix and projectionMatrix, which are computed afresh on each
 * call, so changed fields take effect at once. The screen variants only scale by pixelSize and
 * leave the rest to the viewport ones. The list holds plain pointers, so enabling, disabling and
 * destroying must keep it in step with registered_.
 */
#include "engine/render/camera.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace engine {
namespace {
std::vector<Camera*>& Registry() {
    static std::vector<Camera*> cams;
    return cams;
}
}  // namespace

Camera::~Camera() {
    // Covers a camera destroyed while still enabled, which would leave a dangling pointer in the
    // list.
    if (registered_) std::erase(Registry(), this);
}

void Camera::OnEnable() {
    // The flag keeps a repeated enable from listing the camera twice.
    if (!registered_) Registry().push_back(this);
    registered_ = true;
}

void Camera::OnDisable() {
    if (registered_) std::erase(Registry(), this);
    registered_ = false;
}

const std::vector<Camera*>& Camera::allCameras() {
    return Registry();
}

// The earliest enabled camera with isMain wins, even one drawing to a texture. Otherwise it is the
// first without a target texture, and null if there is none.
Camera* Camera::main() {
    Camera* firstScreen = nullptr;
    for (Camera* c : Registry()) {
        if (c->isMain) return c;
        if (!firstScreen && !c->targetTexture) firstScreen = c;
    }
    return firstScreen;
}

glm::ivec2 Camera::pixelSize() const {
    if (targetTexture) return {targetTexture->width(), targetTexture->height()};
    return Screen::logicalSize();
}

float Camera::aspect() const {
    glm::ivec2 s = pixelSize();
    return s.y > 0 ? static_cast<float>(s.x) / static_cast<float>(s.y) : 1.0f;
}

glm::mat4 Camera::viewMatrix() const {
    const Transform& t = transform();
    // Uses position and rotation only, so the object's scale does not distort the view.
    glm::mat4 camToWorld = glm::translate(glm::mat4(1.0f), t.position()) * glm::mat4_cast(t.rotation());
    // Our forward is +Z; the backend's eye looks down -Z.
    return glm::scale(glm::mat4(1.0f), vec3(1, 1, -1)) * glm::inverse(camToWorld);
}

glm::mat4 Camera::projectionMatrix() const {
    float a = aspect();
    // Perspective needs a near plane above zero, and a far plane equal to the near one would
    // divide by zero.
    float n = std::max(nearClipPlane, 1e-4f);
    float f = std::max(farClipPlane, n + 1e-3f);
    if (orthographic) {
        float h = orthographicSize;
        // Size 5 on a 1080 x 1920 target has aspect 0.5625, so the half width is 2.8125.
        return glm::ortho(-h * a, h * a, -h, h, n, f);
    }
    float fov = glm::clamp(fieldOfView, 0.01f, 179.0f);
    return glm::perspective(glm::radians(fov), a, n, f);
}

vec3 Camera::WorldToViewportPoint(const vec3& world) const {
    glm::vec4 eye = viewMatrix() * glm::vec4(world, 1.0f);
    glm::vec4 clip = projectionMatrix() * eye;
    // In perspective w is zero for a point level with the camera. Behind it w is negative, so x
    // and y come out mirrored; a negative z in the result tells such points apart.
    float w = std::abs(clip.w) > 1e-12f ? clip.w : 1e-12f;
    vec2 ndc = vec2(clip) / w;
    return vec3((ndc + 1.0f) * 0.5f, -eye.z);
}

vec3 Camera::WorldToScreenPoint(const vec3& world) const {
    vec3 v = WorldToViewportPoint(world);
    glm::ivec2 s = pixelSize();
    return vec3(v.x * s.x, v.y * s.y, v.z);
}

vec3 Camera::ViewportToWorldPoint(const vec3& viewport) const {
    glm::mat4 invProj = glm::inverse(projectionMatrix());
    vec2 ndc = vec2(viewport) * 2.0f - 1.0f;
    glm::vec4 a = invProj * glm::vec4(ndc, -1, 1), b = invProj * glm::vec4(ndc, 1, 1);
    vec3 pa = vec3(a) / a.w, pb = vec3(b) / b.w;
    // The point of that eye-space line at depth z (eye z = -z).
    float dz = pb.z - pa.z;
    // With planes at 0.3 and 1000, depth 0.3 gives t = 0 and depth 1000 gives t = 1. The same step
    // serves both projections.
    float t = std::abs(dz) > 1e-12f ? (-viewport.z - pa.z) / dz : 0.0f;
    vec3 eye = pa + (pb - pa) * t;
    return vec3(glm::inverse(viewMatrix()) * glm::vec4(eye, 1.0f));
}

vec3 Camera::ScreenToWorldPoint(const vec3& screen) const {
    glm::ivec2 s = pixelSize();
    return ViewportToWorldPoint(vec3(screen.x / std::max(1, s.x), screen.y / std::max(1, s.y), screen.z));
}

ScreenRay Camera::ViewportPointToRay(const vec2& viewport) const {
    // Must match the clamp in projectionMatrix so that the ray starts on the near plane.
    float n = std::max(nearClipPlane, 1e-4f);
    vec3 a = ViewportToWorldPoint(vec3(viewport, n));
    vec3 b = ViewportToWorldPoint(vec3(viewport, n + 1.0f));
    // The two points are one unit apart in depth, so off-centre perspective rays are longer than 1
    // before normalising.
    return {a, math::Normalize(b - a)};
}

ScreenRay Camera::ScreenPointToRay(const vec2& screen) const {
    glm::ivec2 s = pixelSize();
    return ViewportPointToRay(vec2(screen.x / std::max(1, s.x), screen.y / std::max(1, s.y)));
}

}  // namespace engine
