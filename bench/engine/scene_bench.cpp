/*
 * Times two costs of the scene layer: creating and destroying a template of 500 objects, and
 * running a frame over 2000 components whose Update does nothing. The first writes generated JSON
 * to a temporary folder and loads it once through Resources, so the timed loop holds just
 * Instantiate, Destroy and FlushDestroyed. The second drives Engine::Frame through a ManualClock,
 * so the simulated time of a frame does not depend on how fast the machine runs.
 */
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>

#include <nlohmann/json.hpp>

#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/time/clock.h"

using namespace engine;

namespace {

struct Empty : Component {
    void Update() override {}
};
struct Marker : Component {
    int value = 0;
};

// A template of `count` objects: a root with ten groups of children, each with a component.
std::string BigTemplate(int count) {
    nlohmann::json root = {{"name", "Root"}, {"children", nlohmann::json::array()}};
    int made = 1;
    // For 500 the root counts 1, nine full groups add 50 each (451), and the tenth adds itself and
    // 48 children.
    for (int g = 0; made < count; ++g) {
        nlohmann::json group = {{"name", "G" + std::to_string(g)}, {"children", nlohmann::json::array()}};
        ++made;
        for (int i = 0; i < 49 && made < count; ++i, ++made)
            group["children"].push_back({{"name", "N" + std::to_string(i)},
                                         {"position", {i, 0, g}},
                                         {"components", {{{"type", "Marker"}, {"value", i}}}}});
        root["children"].push_back(group);
    }
    return root.dump();
}

void BM_InstantiateDestroy500(benchmark::State& state) {
    auto dir = std::filesystem::temp_directory_path() / "ss-bench-content";
    std::filesystem::create_directories(dir);
    // The temporary stream dies at the end of this statement, which flushes and closes the file
    // before Load reads it.
    std::ofstream(dir / "Big.json") << BigTemplate(500);
    Resources::ClearCache();
    Resources::SetRoots({dir});
    auto clock = std::make_unique<ManualClock>();
    Engine engine(std::move(clock));
    engine.registry().Register<Marker>("Marker").Field("value", &Marker::value);
    const Template* t = Resources::Load("Big");
    for (auto _ : state) {
        GameObject* go = Instantiate(*t);
        engine.scene().Destroy(go);
        engine.scene().FlushDestroyed();
    }
}
BENCHMARK(BM_InstantiateDestroy500)->Unit(benchmark::kMillisecond);

void BM_FrameOf2000EmptyUpdates(benchmark::State& state) {
    auto clockOwned = std::make_unique<ManualClock>();
    ManualClock* clock = clockOwned.get();
    Engine engine(std::move(clockOwned));
    for (int i = 0; i < 2000; ++i) CreateGameObject("E")->AddComponent<Empty>();
    clock->Advance(0.001);
    engine.Frame();
    for (auto _ : state) {
        clock->Advance(0.001);  // below the fixed step, so the frame is Update-bound
        engine.Frame();
    }
    // The rate is components per second and kInvert turns it into seconds per component: 1000
    // iterations in 0.02 s give 1e8 per second, so 1e-8, which is 10 ns.
    state.counters["ns_per_component"] =
        benchmark::Counter(2000.0 * static_cast<double>(state.iterations()),
                           benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}
BENCHMARK(BM_FrameOf2000EmptyUpdates);

}  // namespace
