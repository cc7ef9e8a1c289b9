/*
 * Ties the JSON keys used in templates to members of the render component classes. Members whose
 * JSON form matches their type are bound directly. A camera's culling mask, a mesh filter's mesh
 * and a renderer's materials go through small parsers that check the value first. Those parsers
 * report failure through the returned Status and write to the component only once the whole value
 * has been accepted, so a rejected value leaves what was there before.
 */
#include "engine/render/render_components.h"

#include "engine/core/shown_value.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/material_library.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/primitive_poser.h"
#include "engine/render/primitives.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/layers.h"

namespace engine {

// Gives the JSON names for the camera's clear modes. A specialization has to be declared before
// the first use that would instantiate it, so keep it above the registration of clearFlags.
template <>
struct EnumNames<CameraClear> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        // Built on the first call and kept, so the returned reference stays valid for later
        // callers.
        static const std::vector<std::pair<const char*, int>> t = {
            {"SolidColor", 0}, {"Depth", 1}, {"Nothing", 2}};
        return t;
    }
};

namespace {
// A layer mask: a list of layer names, or a number.
Status ParseMask(const nlohmann::json& j, uint32_t& out) {
    // A number is taken as the raw bits, keeping the low 32: -1 becomes 0xFFFFFFFF, which lets all
    // 32 layers through.
    if (j.is_number_unsigned() || j.is_number_integer()) {
        out = static_cast<uint32_t>(j.get<int64_t>());
        return Status::Ok();
    }
    // A single layer name must still be wrapped in a list; a bare string is refused here.
    if (!j.is_array()) return Status::Error("expected a list of layer names or a number");
    // An empty list is valid and leaves 0, a mask under which the camera draws no mesh or particle
    // system.
    uint32_t mask = 0;
    for (const auto& e : j) {
        if (!e.is_string()) return Status::Error("expected a layer name");
        const std::string& name = e.get_ref<const std::string&>();
        int layer = Layers::NameToLayer(name);
        if (layer < 0) {
            return Status::Error("unknown layer '" + ShownValue::Of(name) + "'");
        }
        // Layers 0 and 5 give 1 | 32 = 33. Naming a layer twice sets the same bit again and
        // changes nothing.
        mask |= 1u << layer;
    }
    // Written only after every name has resolved, so one unknown layer does not leave a half-built
    // mask behind.
    out = mask;
    return Status::Ok();
}
}  // namespace

// The strings are what templates depend on: renaming a member needs only its pointer changed here,
// while changing a string breaks the templates that use it.
void RegisterRenderComponents(ComponentRegistry& registry) {
    registry.Register<Camera>("Camera")
        .Field("fieldOfView", &Camera::fieldOfView)
        .Field("orthographic", &Camera::orthographic)
        .Field("orthographicSize", &Camera::orthographicSize)
        .Field("nearClipPlane", &Camera::nearClipPlane)
        .Field("farClipPlane", &Camera::farClipPlane)
        .Field("backgroundColor", &Camera::backgroundColor)
        .Field("clearFlags", &Camera::clearFlags)
        .Field("depth", &Camera::depth)
        .Field("isMain", &Camera::isMain)
        .Field("depthTextureMode", &Camera::depthTextureMode)
        .Field("targetTexture", &Camera::targetTexture)
        .Field("postMaterial", &Camera::postMaterial)
        .Custom("cullingMask", [](Camera& c, const nlohmann::json& j, FieldContext&) {
            // Parsed by hand because the member is a plain 32-bit mask, while templates may also
            // give layer names.
            return ParseMask(j, c.cullingMask);
        });
    registry.Register<Light>("Light")
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("ambient", &Light::ambient);
    registry.Register<MeshFilter>("MeshFilter")
        .Custom("mesh", [](MeshFilter& f, const nlohmann::json& j, FieldContext&) {
            // Only receives the result of the name check; the component keeps the name, not the
            // enum value.
            PrimitiveType type;
            // Must come before the string is read, since get<std::string>() throws on any other
            // JSON type.
            if (!j.is_string()) return Status::Error("expected a primitive's name");
            if (!Primitives::Parse(j.get<std::string>(), type))
                return Status::Error("'" + ShownValue::Of(j.get_ref<const std::string&>()) +
                                     "' is no primitive");
            // Stored as written, so an accepted alias stays an alias.
            f.primitive = j.get<std::string>();
            return Status::Ok();
        });
    registry.Register<MeshRenderer>("MeshRenderer")
        .Custom("materials",
                [](MeshRenderer& r, const nlohmann::json& j, FieldContext& ctx) {
                    if (!j.is_array()) return Status::Error("expected a list of materials");
                    // Sized up front so that each element parses into its own slot and list order
                    // is kept. Position matters: RenderSystem draws material i on submesh i, and
                    // materials beyond the last submesh draw that last one again.
                    std::vector<std::shared_ptr<Material>> list(j.size());
                    for (size_t i = 0; i < j.size(); ++i) {
                        Status s = FieldTraits<std::shared_ptr<Material>>::Parse(j[i], list[i], ctx);
                        // The first bad element ends the parse. Its zero-based index is put before
                        // the message, so a failure in the third material reads "[2]: ...".
                        if (!s) {
                            std::string message = "[";
                            message.append(std::to_string(i)).append("]: ").append(s.message());
                            return Status::Error(std::move(message));
                        }
                    }
                    // The renderer is touched only here, with the complete list.
                    r.SetSharedMaterials(std::move(list));
                    return Status::Ok();
                })
        .Custom("material",
                [](MeshRenderer& r, const nlohmann::json& j, FieldContext& ctx) {
                    std::shared_ptr<Material> m;
                    Status s = FieldTraits<std::shared_ptr<Material>>::Parse(j, m, ctx);
                    // On failure the renderer keeps its present material, and the parser's own
                    // message is passed on unchanged.
                    if (s) r.SetSharedMaterial(std::move(m));
                    return s;
                })
        .Field("sortingOrder", &MeshRenderer::sortingOrder);
    registry.Register<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("startSpeed", &ParticleSystem::startSpeed)
        .Field("startSize", &ParticleSystem::startSize)
        .Field("endSizeScale", &ParticleSystem::endSizeScale)
        .Field("startColor", &ParticleSystem::startColor)
        .Field("endColor", &ParticleSystem::endColor)
        .Field("emissionRate", &ParticleSystem::emissionRate)
        .Field("burstCount", &ParticleSystem::burstCount)
        .Field("maxParticles", &ParticleSystem::maxParticles)
        .Field("direction", &ParticleSystem::direction)
        .Field("spreadAngle", &ParticleSystem::spreadAngle)
        .Field("gravity", &ParticleSystem::gravity)
        .Field("destroyOnFinish", &ParticleSystem::destroyOnFinish)
        .Field("sortingOrder", &ParticleSystem::sortingOrder)
        .Field("material", &ParticleSystem::material);
    registry.Register<PrimitivePoser>("PrimitivePoser")
        .Field("body", &PrimitivePoser::body)
        .Field("leftLeg", &PrimitivePoser::leftLeg)
        .Field("rightLeg", &PrimitivePoser::rightLeg)
        .Field("leftArm", &PrimitivePoser::leftArm)
        .Field("rightArm", &PrimitivePoser::rightArm)
        .Field("swingDegrees", &PrimitivePoser::swingDegrees)
        .Field("strikeDegrees", &PrimitivePoser::strikeDegrees)
        .Field("lowerBy", &PrimitivePoser::lowerBy);
}

}  // namespace engine
