#include "ui/widgets/multi_mat_texture.h"

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace ui {

void MultiMatTexture::Awake() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    engine::Material* material = renderer ? renderer->material() : nullptr;
    if (!material) {
        engine::Log::Error("MultiMatTexture on '", name(), "': ", renderer ? "no material" : "no renderer");
        return;
    }
    material->SetTexture(Param, engine::Device::IsChinese(engine::Device::Language()) ? CHNTex : ENTex);
}

}  // namespace ui
