/*
 * Alternates between a delayed call and a timed blink. Start checks that there is a shape to drive
 * and books the first wait; the delayed call runs play, which stamps StartTime, and Update samples
 * the curve until Duration has passed and books the next wait.
 */
#include "ui/widgets/auto_shape_anim.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/coroutine_tool.h"

namespace ui {

void AutoShapeAnim::Start() {
    auto* filter = GetComponent<engine::MeshFilter>();
    const engine::Mesh* mesh = filter ? filter->sharedMesh() : nullptr;
    if (!GetComponent<engine::MeshRenderer>() || !mesh || mesh->blendShapeCount() < 1) {
        engine::Log::Error("AutoShapeAnim on '", name(), "': no blend shape 0 to blink; it stays still");
        return;
    }
    ScheduleNext();
}

void AutoShapeAnim::ScheduleNext() {
    // The scheduler holds the callback, not the component, so a weak ref lets a call that comes
    // after destruction do nothing.
    engine::Ref<AutoShapeAnim> self(this);
    game::CoroutineTool::Instance().CallMethodAfterSeconds(
        [self] {
            if (AutoShapeAnim* a = self.get()) a->play();
        },
        engine::Random::Global().Range(DelayTimeLow, DelayTimeHigh));
}

void AutoShapeAnim::play() {
    StartTime = engine::Time::realtimeSinceStartup();
    IsPlaying = true;
}

void AutoShapeAnim::Update() {
    if (!IsPlaying) return;
    auto* renderer = GetComponent<engine::MeshRenderer>();
    if (!renderer) {
        IsPlaying = false;
        return;
    }
    float elapsed = engine::Time::realtimeSinceStartup() - StartTime;
    renderer->SetBlendShapeWeight(0, Curve.Evaluate(elapsed) * 100);
    // Tested after the weight is written, so the last sample lies at or just past Duration and its
    // weight stays until the next blink.
    if (elapsed >= Duration) {
        IsPlaying = false;
        ScheduleNext();
    }
}

}  // namespace ui
