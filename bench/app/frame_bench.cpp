// One frame of play on level 8 with the finger on the joystick: the player walking and turning round
// a loop in the first room, the guards patrolling and looking about with their view fans, the camera,
// the HUD. A window frame is the whole frame in a window (SDL's offscreen driver, GL on the software
// rasteriser with its default thread count for the window's size, finished on the GPU before the
// clock stops): frame_bench_window at the platform's default 540 x 960, frame_bench_window_1080x1920
// at the game's full logical resolution. The headless frame (frame_bench_headless) is the simulation
// and the UI's own work with the null renderer. Each frame steps the fixed 1/60 s of a 60 Hz frame.
// budget_ratio is the mean frame over the 16.7 ms budget; process_cpu_ms is the CPU of every thread
// of the process per frame.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "bench/app/play_session.h"
#include "engine/core/log.h"

namespace bench {
namespace {

// FRAME_BENCH_WINDOW: 1 for the window's frame, 0 for the headless one; FRAME_BENCH_WINDOW_SIZE the
// window's width and height.
constexpr bool kWindow = FRAME_BENCH_WINDOW;
#ifdef FRAME_BENCH_WINDOW_SIZE
constexpr int kWindowSize[2] = {FRAME_BENCH_WINDOW_SIZE};
#else
constexpr int kWindowSize[2] = {540, 960};
#endif

using Clock = std::chrono::steady_clock;

double ProcessCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

// The program boots once per process (a second boot in one process is not supported: the JVM and the
// game's singletons live for the process), so each executable measures one kind of frame. The session
// is never destroyed: the process ends with it, as the game's own exit does.
PlaySession* Session(std::string& error) {
    static PlaySession* session = nullptr;
    static std::string bootError;
    if (session || !bootError.empty()) {
        error = bootError;
        return session;
    }
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    auto s = std::make_unique<PlaySession>();
    if (!s->Boot({.window = kWindow, .windowSize = {kWindowSize[0], kWindowSize[1]}}, bootError) ||
        !s->WaitForMainScreen(bootError) || !s->StartPlay(bootError)) {
        error = bootError;
        return nullptr;
    }
    for (int i = 0; i < 120; ++i) s->PlayFrame();  // up to pace on the loop, caches warm
    if (!s->Playing()) {
        error = bootError = "play ended during the warm-up";
        return nullptr;
    }
    session = s.release();
    return session;
}

void BM_Level8PlayFrame(benchmark::State& state) {
    std::string error;
    PlaySession* s = Session(error);
    if (!s) {
        state.SkipWithError(error.c_str());
        return;
    }
    std::vector<double> times;
    times.reserve(1 << 14);
    const double cpu0 = ProcessCpuSeconds();
    for (auto _ : state) {
        const Clock::time_point t0 = Clock::now();
        s->PlayFrame();
        s->FinishDrawing();
        times.push_back(std::chrono::duration<double>(Clock::now() - t0).count());
    }
    if (!s->Playing()) {
        state.SkipWithError("play ended during the run (caught, won or the level is gone)");
        return;
    }
    if (times.empty()) return;
    // Every thread of the process: the rasteriser's and the JVM's as well as the game's.
    state.counters["process_cpu_ms"] =
        1000 * (ProcessCpuSeconds() - cpu0) / static_cast<double>(times.size());
    double sum = 0;
    for (double t : times) sum += t;
    std::sort(times.begin(), times.end());
    constexpr double kBudget = 1.0 / 60.0;
    state.counters["budget_ratio"] = sum / static_cast<double>(times.size()) / kBudget;
    state.counters["p95_ms"] = 1000 * times[times.size() * 95 / 100];
    state.counters["p99_ms"] = 1000 * times[times.size() * 99 / 100];
    state.counters["max_ms"] = 1000 * times.back();
}
BENCHMARK(BM_Level8PlayFrame)->UseRealTime()->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
