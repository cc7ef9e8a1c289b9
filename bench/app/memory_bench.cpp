// Peak resident memory of the whole program through ten seconds of play on level 8, JVM included, and
// its split. Each figure is the peak (VmHWM) of a child process forked from this one:
//   total: a 540 x 960 window on SDL's offscreen driver (GL on the software rasteriser) with the JVM;
//   JVM  = total - the same run with no JVM (the SDK falls back to its inert interface);
//   GL   = that run - the same run headless (null renderer, no sound device);
//   game = the headless run without the JVM: content, scene, physics, nav, UI and text, sounds, and
//          the executable itself.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>

#include "bench/app/child_run.h"
#include "bench/app/play_session.h"
#include "engine/core/log.h"

namespace bench {
namespace {

constexpr int kPlayFrames = 600;

ChildReport PlayLevel8(bool window, bool jvm) {
    return RunInChild([=](ChildReport& out) {
        engine::Log::SetMinLevel(engine::LogLevel::Error);
        // The bridge never loads a JVM from a path that does not exist.
        if (!jvm) setenv("SHADOWSTEP_JVM", "/nonexistent/libjvm.so", 1);
        PlaySession s;
        std::string error;
        if (!s.Boot({.window = window}, error) || !s.WaitForMainScreen(error) || !s.StartPlay(error)) {
            std::snprintf(out.error, sizeof out.error, "%s", error.c_str());
            return;
        }
        for (int i = 0; i < kPlayFrames; ++i) s.PlayFrame();
        if (!s.Playing()) {
            std::snprintf(out.error, sizeof out.error, "play ended before %d frames", kPlayFrames);
            return;
        }
        out.frames = static_cast<int>(s.framesRun());
        out.ok = true;
    });
}

void BM_PeakMemoryLevel8(benchmark::State& state) {
    ChildReport total, noJvm, headless;
    for (auto _ : state) {
        total = PlayLevel8(true, true);
        noJvm = PlayLevel8(true, false);
        headless = PlayLevel8(false, false);
    }
    for (const ChildReport* r : {&total, &noJvm, &headless})
        if (!r->ok) {
            state.SkipWithError(r->error[0] ? r->error : "a child failed");
            return;
        }
    state.counters["total_MB"] = total.peakMB;
    state.counters["jvm_MB"] = total.peakMB - noJvm.peakMB;
    state.counters["gl_MB"] = noJvm.peakMB - headless.peakMB;
    state.counters["game_MB"] = headless.peakMB;
    state.counters["budget_ratio"] = total.peakMB / 150.0;
}
BENCHMARK(BM_PeakMemoryLevel8)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
