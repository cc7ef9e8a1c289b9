/*
 * Times four parts of the UI: layout of a long list, rebuilding of draw lists, hit tests and tween
 * steps. The benchmarks build their objects in a World, which joins an engine on a manual clock
 * with a UI system and a root canvas; FullScreen fills that canvas with 300 images. Set-up happens
 * before the timed loops, so they measure the repeated operation.
 */
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/scene/engine.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/image.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/null_texture_sink.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/vertical_layout_group.h"

namespace engine {
namespace {

struct World {
    // The body passes on the address of sink and uses engine, so both must be declared before ui.
    // Reverse destruction then ends ui first and sink last.
    World() : engine(std::make_unique<ManualClock>()) {
        UiSystem::Options o;
        o.textures = &sink;
        ui = UiSystem::Install(engine, o);
        GameObject* c = engine.scene().CreateObject("Canvas", std::make_unique<RectTransform>(), nullptr);
        c->AddComponent<Canvas>();
        // The cast holds because the canvas object was created with a RectTransform just above;
        // Node relies on the same.
        root = static_cast<RectTransform*>(&c->transform());
    }
    RectTransform& Node(Transform* parent, vec2 pos, vec2 size) {
        GameObject* go = engine.scene().CreateObject("N", std::make_unique<RectTransform>(), parent);
        auto& r = static_cast<RectTransform&>(go->transform());
        r.SetSizeDelta(size);
        r.SetAnchoredPosition(pos);
        return r;
    }
    NullTextureSink sink;
    Engine engine;
    std::unique_ptr<UiSystem> ui;
    RectTransform* root;
};

void BM_LayoutRebuild200ItemList(benchmark::State& state) {
    World w;
    RectTransform& content = w.Node(w.root, {0, 0}, {600, 0});
    content.gameObject().AddComponent<VerticalLayoutGroup>()->SetSpacing(8);
    content.gameObject().AddComponent<ContentSizeFitter>()->SetVerticalFit(
        ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 200; ++i) w.Node(&content, {0, 0}, {580, 90}).gameObject().AddComponent<Image>();
    for (auto _ : state) {
        // Called directly, so the rebuild runs in every pass even though nothing in the list has
        // changed.
        LayoutRebuilder::ForceRebuildLayoutImmediate(content);
        benchmark::DoNotOptimize(content.size());
    }
}
BENCHMARK(BM_LayoutRebuild200ItemList)->Unit(benchmark::kMicrosecond);

struct FullScreen : World {
    FullScreen() {
        // 300 graphics in 30 panels of 10, covering the screen.
        for (int p = 0; p < 30; ++p) {
            // Five columns 200 apart and six rows 300 apart: panel 0 sits at (-400, -750) and
            // panel 29 at (400, 750). The panel's own image and nine children make ten graphics.
            RectTransform& panel =
                Node(root, {static_cast<float>(p % 5) * 200 - 400, static_cast<float>(p / 5) * 300 - 750},
                     {190, 290});
            panel.gameObject().AddComponent<Image>()->SetSprite("panel");
            for (int i = 0; i < 9; ++i)
                Node(&panel, {0, static_cast<float>(i) * 30 - 120}, {170, 26})
                    .gameObject()
                    .AddComponent<Image>();
        }
        // Takes the first build out of the timed loops.
        ui->Flush();
    }
};

void BM_Draw300Graphics(benchmark::State& state) {
    FullScreen w;
    Image* img = w.root->GetChild(0)->gameObject().GetComponent<Image>();
    float a = 0;
    for (auto _ : state) {
        // Starting from 0, a goes 1, 0, 1, 0, so each pass sets a value other than that of the
        // pass before.
        img->SetAlpha(a = 1 - a);  // any change rebuilds the lists
        benchmark::DoNotOptimize(w.ui->Flush().vertices.size());
    }
}
BENCHMARK(BM_Draw300Graphics)->Unit(benchmark::kMicrosecond);

void BM_HitTest300Graphics(benchmark::State& state) {
    FullScreen w;
    int i = 0;
    for (auto _ : state) {
        // The strides share no factor with 1080 or 1920, so the points spread over the whole
        // screen: pass 30 tests (30, 810).
        vec2 p(static_cast<float>((i * 37) % 1080), static_cast<float>((i * 91) % 1920));
        ++i;
        benchmark::DoNotOptimize(w.ui->events().RaycastFirst(p));
    }
}
BENCHMARK(BM_HitTest300Graphics)->Unit(benchmark::kMicrosecond);

void BM_Step1000Tweens(benchmark::State& state) {
    World w;
    // The manager is shared by the process, so tweens left from elsewhere would be stepped and
    // timed too.
    TweenManager::Instance().Clear();
    for (int i = 0; i < 1000; ++i) {
        RectTransform& r = w.Node(w.root, {0, 0}, {10, 10});
        // At 0.016 per step a length of 1e6 takes 62.5 million steps, which keeps all 1000 tweens
        // running during the measurement.
        Tweens::AnchorPos(r, {500, 500}, 1e6f);
    }
    for (auto _ : state) TweenManager::Instance().Step(0.016f);
    // Drops the tweens while the transforms they animate still exist; w is destroyed after this
    // line.
    TweenManager::Instance().Clear();
}
BENCHMARK(BM_Step1000Tweens)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
