#include "game/shader_set.h"

#include "engine/render/mesh_renderer.h"
#include "engine/render/shader.h"
#include "engine/scene/game_object.h"

namespace game {

void ShaderSet::Awake() {
    if (ShaderPath.empty()) return;
    engine::MeshRenderer* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) return;
    const engine::Shader* shader = engine::Shader::Find(ShaderPath);  // an unknown name is logged there
    if (!shader) return;
    // The renderer's own copies: the shared material assets stay as they are.
    for (const auto& m : renderer->materials())
        if (m) m->SetShader(shader);
}

}  // namespace game
