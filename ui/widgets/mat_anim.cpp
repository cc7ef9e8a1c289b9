/*
 * Writes the curve's value into the material each frame after Play; calling Play again during a
 * run starts the curve over from time 0.
 */
#include "ui/widgets/mat_anim.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace ui {

void MatAnim::Play() {
    IsPlaying = true;
    StartTime = engine::Time::realtimeSinceStartup();
}

void MatAnim::Update() {
    if (!IsPlaying) return;
    auto* renderer = GetComponent<engine::MeshRenderer>();
    engine::Material* material = renderer ? renderer->material() : nullptr;
    if (!material) {
        engine::Log::Error("MatAnim on '", name(), "': the object has no renderer material; the run ends");
        IsPlaying = false;
        return;
    }
    float elapsed = engine::Time::realtimeSinceStartup() - StartTime;
    material->SetFloat(Param, Curve.Evaluate(elapsed));
    // Tested after the write, so the last value comes from slightly past Duration, not exactly
    // from it.
    if (elapsed > Duration) IsPlaying = false;
}

}  // namespace ui
