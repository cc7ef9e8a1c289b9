#include <benchmark/benchmark.h>

#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace {

// What a player's physics step costs when it stops its loop sounds every step while standing.
void BM_StopWhenStopped(benchmark::State& state) {
    engine::Engine e{std::make_unique<engine::ManualClock>()};
    engine::AudioSystem::Install(e, true);
    auto* s = engine::CreateGameObject("S")->AddComponent<engine::AudioSource>();
    for (auto _ : state) {
        s->Stop();
        benchmark::DoNotOptimize(s->isPlaying());
    }
    engine::AudioSystem::Shutdown();
}
BENCHMARK(BM_StopWhenStopped);

// The end-of-frame pass with `n` looping sources and one volume change each frame.
void BM_AudioSync(benchmark::State& state) {
    engine::Engine e{std::make_unique<engine::ManualClock>()};
    engine::AudioSystem::Install(e, true);
    auto clip = std::make_shared<engine::AudioClip>("loop", 0.8f, 22050, 1);
    std::vector<engine::AudioSource*> sources;
    for (int i = 0; i < state.range(0); ++i) {
        auto* s = engine::CreateGameObject("S")->AddComponent<engine::AudioSource>();
        s->SetClip(engine::AudioClipRef(clip));
        s->SetLoop(true);
        s->Play();
        sources.push_back(s);
    }
    float v = 0;
    for (auto _ : state) {
        v = v > 0.9f ? 0.1f : v + 0.01f;
        sources[0]->SetVolume(v);
        engine::AudioSystem::Get().Sync(false);
    }
    engine::AudioSystem::Shutdown();
}
BENCHMARK(BM_AudioSync)->Arg(8)->Arg(64);

}  // namespace
