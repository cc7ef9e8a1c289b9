/*
 * Checks the blend shape when a ramp starts, then moves its weight in each update until the bound
 * in the ramp's direction is reached.
 */
#include "ui/widgets/shape_anim.h"

#include "engine/core/log.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace ui {

void ShapeAnim::Begin(float speed) {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    auto* filter = GetComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    // A refused start changes nothing, so a ramp already running goes on.
    if (!renderer || !mesh || Index < 0 || Index >= mesh->blendShapeCount()) {
        engine::Log::Error("ShapeAnim on '", name(), "': no blend shape ", Index, " to drive; not started");
        return;
    }
    CurSpeed = speed;
    IsPlaying = true;
}

void ShapeAnim::Update() {
    if (!IsPlaying) return;
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        IsPlaying = false;
        return;
    }
    // The ramp continues from the renderer's present weight: from 0 at speed 20, reaching 100
    // takes 5 s.
    float weight = renderer->GetBlendShapeWeight(Index) + engine::Time::deltaTime() * CurSpeed;
    renderer->SetBlendShapeWeight(Index, weight);
    // The bound depends on direction; otherwise a ramp up from 0 would stop at once.
    if ((CurSpeed > 0 && weight >= 100) || (CurSpeed <= 0 && weight <= 0)) IsPlaying = false;
}

}  // namespace ui
