/*
 * Keeps enabled lights in one static list in the order they were enabled, so the last entry is
 * current and disabling it hands over to the one enabled before it.
 */
#include "engine/render/light.h"

#include <algorithm>
#include <vector>

#include "engine/scene/transform.h"

namespace engine {
namespace {
std::vector<Light*>& Lights() {
    static std::vector<Light*> lights;
    return lights;
}
}  // namespace

Light::~Light() {
    if (registered_) std::erase(Lights(), this);
}
void Light::OnEnable() {
    if (!registered_) Lights().push_back(this);
    registered_ = true;
}
void Light::OnDisable() {
    if (registered_) std::erase(Lights(), this);
    registered_ = false;
}

LightSetup Light::Current() {
    LightSetup s;
    if (Lights().empty()) return s;
    const Light* l = Lights().back();
    vec3 dir = math::Normalize(l->transform().forward());
    // A zero-length direction leaves the default in place.
    if (glm::length(dir) > 0) s.direction = dir;
    s.color = vec3(l->color) * l->intensity;
    s.ambient = vec3(l->ambient);
    return s;
}

}  // namespace engine
