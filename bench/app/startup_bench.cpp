// Start-up to the first interactive frame: the end of the first frame that has drawn the main screen
// over the loaded level with its player, ready for the first touch. The JVM is included (it starts
// beside the window and GL set-up, and Boot waits for it before loading the scene).
// BM_ExecToFirstInteractiveFrame times a whole process from its exec, with an empty and with a warm
// shader cache. BM_StartUpToFirstInteractiveFrame times from constructing the program, in a child
// forked from this one (the JVM starts once per process), so the executable's own loading is shared
// with the parent and not counted.
//
// The window is the platform's default 540 x 960 window on SDL's offscreen driver (there is no display
// here), drawn by the GL backend on the software rasteriser; the frame is finished on the GPU before
// the clock stops. The two pieces that run side by side in Boot are also timed alone.
#include <benchmark/benchmark.h>

#include <epoxy/gl.h>

#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "bench/app/child_run.h"
#include "bench/app/play_session.h"
#include "engine/core/log.h"
#include "engine/platform/platform.h"
#include "sdk/native_sdk_host.h"

namespace bench {
namespace {

using Clock = std::chrono::steady_clock;

double Since(Clock::time_point t0) {
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void Fail(ChildReport& out, const std::string& error) {
    std::snprintf(out.error, sizeof out.error, "%s", error.c_str());
}

void Report(benchmark::State& state, const ChildReport& r) {
    if (!r.ok) {
        state.SkipWithError(r.error[0] ? r.error : "the child failed");
        return;
    }
    state.SetIterationTime(r.seconds);
}

// From exec to the first interactive frame: the whole process, its dynamic loading included, through
// startup_probe. `cold` gives each run an empty shader cache (a first launch, or after a driver
// update); `warm` runs on a cache that one untimed run has filled.
void BM_ExecToFirstInteractiveFrame(benchmark::State& state, bool warm) {
    const std::filesystem::path cache =
        std::filesystem::temp_directory_path() / ("shadowstep-bench-shaders-" + std::to_string(getpid()));
    auto freshCache = [&] {
        std::error_code ec;
        std::filesystem::remove_all(cache, ec);
        std::filesystem::create_directories(cache, ec);
    };
    auto run = [&](double& seconds, std::string& error) {
        setenv("MESA_SHADER_CACHE_DIR", cache.c_str(), 1);
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        ProcessRun r = RunProcess({STARTUP_PROBE_PATH});
        seconds = r.firstByteSeconds;
        error = r.error;
        return r.ok;
    };
    freshCache();
    double seconds = 0;
    std::string error;
    if (warm && !run(seconds, error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    for (auto _ : state) {
        if (!warm) freshCache();
        if (!run(seconds, error)) {
            state.SkipWithError(error.c_str());
            break;
        }
        state.SetIterationTime(seconds);
    }
    std::error_code ec;
    std::filesystem::remove_all(cache, ec);
}
// A whole process's start varies with the machine's load: each case reports the median (and mean and
// spread) of 11 runs.
BENCHMARK_CAPTURE(BM_ExecToFirstInteractiveFrame, cold, false)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ExecToFirstInteractiveFrame, warm, true)
    ->UseManualTime()
    ->Iterations(1)
    ->Repetitions(11)
    ->ReportAggregatesOnly(true)
    ->Unit(benchmark::kMillisecond);

void BM_StartUpToFirstInteractiveFrame(benchmark::State& state, bool window) {
    double boot = 0, peak = 0;
    int frames = 0, runs = 0;
    for (auto _ : state) {
        ChildReport r = RunInChild([window](ChildReport& out) {
            engine::Log::SetMinLevel(engine::LogLevel::Error);
            const Clock::time_point t0 = Clock::now();
            PlaySession s;
            std::string error;
            if (!s.Boot({.window = window}, error)) return Fail(out, error);
            out.bootSeconds = Since(t0);
            if (!s.WaitForMainScreen(error)) return Fail(out, error);
            s.FinishDrawing();
            out.seconds = Since(t0);
            out.frames = static_cast<int>(s.framesRun());
            out.ok = true;
        });
        Report(state, r);
        if (!r.ok) break;
        boot += r.bootSeconds;
        frames = r.frames;
        peak = std::max(peak, r.peakMB);
        ++runs;
    }
    if (runs == 0) return;
    state.counters["boot_ms"] = 1000 * boot / runs;
    state.counters["frames"] = frames;
    state.counters["peak_MB"] = peak;
}
BENCHMARK_CAPTURE(BM_StartUpToFirstInteractiveFrame, headless, false)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_StartUpToFirstInteractiveFrame, window_540x960, true)
    ->UseManualTime()
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// The JVM with the stand-in SDK's jar, alone.
void BM_JvmStartAlone(benchmark::State& state) {
    for (auto _ : state) {
        ChildReport r = RunInChild([](ChildReport& out) {
            const auto folder = std::filesystem::temp_directory_path() / "shadowstep-bench-jvm";
            std::filesystem::create_directories(folder);
            sdk::NativeSdkHost::SetSaveFolder(folder.string());
            const Clock::time_point t0 = Clock::now();
            if (engine::Status s = sdk::NativeSdkHost::StartJvm(); !s) return Fail(out, s.message());
            out.seconds = Since(t0);
            out.ok = true;
        });
        Report(state, r);
        if (!r.ok) break;
    }
}
BENCHMARK(BM_JvmStartAlone)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

// The 540 x 960 window, its GL ES context and the renderer's shaders, alone.
void BM_WindowAndGlSetUpAlone(benchmark::State& state) {
    for (auto _ : state) {
        ChildReport r = RunInChild([](ChildReport& out) {
            setenv("SDL_VIDEODRIVER", "offscreen", 1);
            const Clock::time_point t0 = Clock::now();
            std::string error;
            auto platform = engine::Platform::Create({}, error);
            if (!platform) return Fail(out, error);
            glFinish();
            out.seconds = Since(t0);
            out.ok = true;
        });
        Report(state, r);
        if (!r.ok) break;
    }
}
BENCHMARK(BM_WindowAndGlSetUpAlone)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
