/*
 * Times two animation costs: sampling one wrapped curve at an advancing time, and advancing a
 * scene full of animators by one 60 Hz frame. The second parses one controller from the JSON below
 * and hands it to each actor, then steers them only through the "action" parameter that the
 * states' conditions test. The scene is built before the timed loop, so parsing and creating
 * objects stay out of the figures.
 */
#include <benchmark/benchmark.h>

#include "engine/anim/animation.h"
#include "engine/anim/animation_curve.h"
#include "engine/anim/animator.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/method_registry.h"
#include "engine/time/clock.h"

namespace {

void BM_CurveEvaluate(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    engine::AnimationCurve curve;
    for (int i = 0; i < n; ++i) curve.AddKey({static_cast<float>(i), static_cast<float>(i % 3), 0.5f, -0.5f});
    curve.postWrapMode = engine::WrapMode::PingPong;
    float t = 0, sum = 0;
    for (auto _ : state) {
        sum += curve.Evaluate(t);
        t += 0.37f;
        // With n = 4 the keys run from 0 to 3 while t climbs to 11.84 before it restarts, so most
        // samples go through the wrapping.
        if (t > 3.0f * static_cast<float>(n)) t = 0;
    }
    // Without a use of the sum the optimiser could drop the Evaluate calls.
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_CurveEvaluate)->Arg(4)->Arg(32);

class Footsteps : public engine::Component {
  public:
    void Step() { ++steps; }
    int steps = 0;
};

// A guard-like controller: four action states, a one-shot strike with two events, a walk with steps.
constexpr const char* kGuard = R"({
  "parameters": {"action": 0},
  "states": [
    {"name": "Stand", "duration": 1.2, "when": "action == 0"},
    {"name": "Walk", "duration": 0.8, "when": "action == 1",
     "events": [{"time": 0.1, "call": "Step"}, {"time": 0.5, "call": "Step"}]},
    {"name": "Strike", "duration": 0.6, "loop": false, "when": "action == 2",
     "events": [{"time": 0.3, "call": "Step"}, {"time": 0.6, "call": "Step"}]},
    {"name": "After", "duration": 0.5, "when": "action == 3"}]})";

// One Animate stage over `n` actors, each changing its action every 30 frames.
void BM_AnimateStage(benchmark::State& state) {
    auto* clock = new engine::ManualClock;
    engine::Engine e{std::unique_ptr<engine::Clock>(clock)};
    engine::InstallAnimation(e);
    // The name has to match the "call" entries in the controller's events.
    engine::MethodRegistry::Register<Footsteps>("Step", &Footsteps::Step);
    auto controller = *engine::AnimatorController::Parse(nlohmann::json::parse(kGuard), "guard");
    std::vector<engine::Animator*> animators;
    for (int i = 0; i < state.range(0); ++i) {
        engine::GameObject* go = engine::CreateGameObject("Guard");
        go->AddComponent<Footsteps>();
        auto* a = go->AddComponent<engine::Animator>();
        a->SetController(controller);
        a->speed = 1 + static_cast<float>(i % 2);
        animators.push_back(a);
    }
    int frame = 0;
    for (auto _ : state) {
        // Adding i spreads the actors over the states: at frame 30 actor 0 gets action 1, actor 1
        // gets 2 and actor 3 wraps to 0.
        if (++frame % 30 == 0)
            for (size_t i = 0; i < animators.size(); ++i)
                animators[i]->SetInteger("action", static_cast<int>((frame / 30 + i) % 4));
        engine::Animator::AdvanceAll(e.scene(), 1.0f / 60);
    }
    // Counts one item per actor per frame, so rates compare across actor counts.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_AnimateStage)->Arg(30)->Arg(100);

}  // namespace
