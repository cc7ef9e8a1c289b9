/*
 * Times whole engine frames with many UI objects, each carrying three curve-driven animation
 * components. Set-up attaches the components, gives them a common curve and starts them; the loop
 * then moves a manual clock by a sixtieth of a second and runs one frame.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/anim/animation_curve.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/clock.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/color_anim.h"
#include "ui/widgets/position_anim.h"
#include "ui/widgets/scale_anim0.h"
#include "ui/widgets/widget_registration.h"

namespace {

// One frame with N objects each running a scale, a position and a colour curve component.
void BM_CurveComponentsFrame(benchmark::State& state) {
    auto owned = std::make_unique<engine::ManualClock>();
    // The engine takes over the clock, so this plain pointer is kept to advance it and is valid as
    // long as e lives.
    engine::ManualClock* clock = owned.get();
    engine::Engine e(std::move(owned));
    ui::InstallWidgetAnimation(e);
    // The keys span one second, and PingPong keeps the curve's value changing after that, where
    // Clamp would hold 0.2.
    const engine::AnimationCurve curve({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0.2f, 0, 0}},
                                       engine::WrapMode::Clamp, engine::WrapMode::PingPong);
    const int n = static_cast<int>(state.range(0));
    for (int i = 0; i < n; ++i) {
        engine::GameObject* go =
            e.scene().CreateObject("w", std::make_unique<engine::RectTransform>(), nullptr);
        go->AddComponent<engine::Image>();
        auto* s = go->AddComponent<ui::ScaleAnim0>();
        s->DoX = s->DoY = true;
        auto* p = go->AddComponent<ui::PositionAnim>();
        p->DoY = true;
        auto* c = go->AddComponent<ui::ColorAnim>();
        c->DoA = true;
        // The casts give the three pointers one common type, which the braced list needs.
        for (ui::BaseAnim* a :
             {static_cast<ui::BaseAnim*>(s), static_cast<ui::BaseAnim*>(p), static_cast<ui::BaseAnim*>(c)}) {
            a->Curve = curve;
            a->Play();
        }
    }
    for (auto _ : state) {
        clock->Advance(1.0 / 60.0);
        e.Frame();
    }
    // Counts component updates: 100 objects make 300 items per frame.
    state.SetItemsProcessed(state.iterations() * n * 3);
}
BENCHMARK(BM_CurveComponentsFrame)->Arg(100)->Arg(1000);

}  // namespace
