/*
 * Hands one of two textures to the material in Awake and does not look at the language again.
 */
#include "ui/widgets/multi_mat_texture.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/device_language.h"

namespace ui {

void MultiMatTexture::Awake() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    engine::Material* material = renderer ? renderer->material() : nullptr;
    if (!material) {
        engine::Log::Error("MultiMatTexture on '", name(), "': ", renderer ? "no material" : "no renderer");
        return;
    }
    const std::shared_ptr<engine::RenderTexture>& chosen = game::DeviceLanguage::IsChinese() ? CHNTex : ENTex;
    // The material gets a bare id and not the shared pointer, so this call gives it no share in
    // the texture's ownership.
    material->SetTexture(Param, chosen ? chosen->id() : 0);
}

}  // namespace ui
