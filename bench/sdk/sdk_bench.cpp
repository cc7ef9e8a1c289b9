// Costs of the SDK bridge: JVM start-up with the SDK object, one fire-and-forget native call, and
// a dispatcher frame of 10,000 queued items.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>

#include "engine/scene/engine.h"
#include "sdk/loom.h"
#include "sdk/native_sdk_host.h"
#include "sdk/nbg_native_interface.h"
#include "sdk/nbg_native_interface_android.h"

namespace {

std::string BenchFolder() {
    auto dir = std::filesystem::temp_directory_path() / "shadowstep-sdk-bench";
    std::filesystem::create_directories(dir);
    return dir.string();
}

// Measured once: a JVM can start only once per process.
void BM_JvmStartAndSdkObject(benchmark::State& state) {
    // Static, so that a repeated call of this function reports the first measurement instead of
    // starting a second JVM. A negative value means not measured yet.
    static double seconds = -1;
    if (seconds < 0) {
        sdk::NativeSdkHost::SetSaveFolder(BenchFolder());
        const auto t0 = std::chrono::steady_clock::now();
        auto android = sdk::NBGNativeInterfaceAndroid::Create();
        seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
        if (!android.ok()) state.SkipWithError(android.message().c_str());
    }
    // With manual time the loop does no work of its own; it hands the stored duration to the
    // library for the single iteration.
    for (auto _ : state) state.SetIterationTime(seconds);
    state.counters["ms"] = seconds * 1000;
}
BENCHMARK(BM_JvmStartAndSdkObject)->UseManualTime()->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_FireAndForgetCall(benchmark::State& state) {
    engine::Engine engine;
    engine.scene().CreateObject("dispatcher")->AddComponent<sdk::Loom>();
    sdk::NativeSdkHost::SetSaveFolder(BenchFolder());
    sdk::NBGNativeInterface& bridge = sdk::NBGNativeInterface::Instance();
    // SkipWithError does not leave the function, but it makes the loop below end before its first
    // pass, so LevelStart is not timed on another implementation.
    if (!dynamic_cast<sdk::NBGNativeInterfaceAndroid*>(&bridge)) state.SkipWithError("no JVM");
    for (auto _ : state) bridge.LevelStart("12");
}
BENCHMARK(BM_FireAndForgetCall)->Unit(benchmark::kMicrosecond);

void BM_LoomQueueAndDrain10k(benchmark::State& state) {
    engine::Engine engine;
    sdk::Loom* loom = engine.scene().CreateObject("dispatcher")->AddComponent<sdk::Loom>();
    int sum = 0;
    // The action holds a reference to sum, so sum has to outlive whatever is still queued.
    const sdk::Loom::Action action = [&sum](const std::any&) { ++sum; };
    for (auto _ : state) {
        for (int i = 0; i < 10000; ++i) sdk::Loom::QueueOnMainThread(action, {});
        // Draining inside the timed pass keeps the queue from growing by 10,000 items per
        // iteration, which would make later passes dearer than earlier ones.
        loom->Update();
    }
    benchmark::DoNotOptimize(sum);
}
BENCHMARK(BM_LoomQueueAndDrain10k)->Unit(benchmark::kMillisecond);

}  // namespace
