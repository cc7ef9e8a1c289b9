// Peak resident memory of the whole program through ten seconds of play on level 8, JVM included, and
// its split. Each figure is the peak (VmHWM) of a fresh process (startup_probe --play), exec and
// dynamic loading included:
//   total: a 540 x 960 window on SDL's offscreen driver (GL on the software rasteriser) with the JVM;
//   JVM  = total - the same run with no JVM (the SDK falls back to its inert interface);
//   GL   = that run - the same run headless (null renderer, no sound device);
//   game = the headless run without the JVM: content, scene, physics, nav, UI and text, sounds, and
//          the executable itself.
#include <benchmark/benchmark.h>

#include <cstdlib>
#include <string>

#include "bench/app/child_run.h"

namespace bench {
namespace {

constexpr int kPlayFrames = 600;

// The peak of one run in MiB, or a negative number with `error` set.
double PlayLevel8(bool window, bool jvm, std::string& error) {
    // The bridge never loads a JVM from a path that does not exist.
    if (jvm)
        unsetenv("SHADOWSTEP_JVM");
    else
        setenv("SHADOWSTEP_JVM", "/nonexistent/libjvm.so", 1);
    std::vector<std::string> argv = {STARTUP_PROBE_PATH, "--play", std::to_string(kPlayFrames)};
    if (!window) argv.push_back("--headless");
    ProcessRun r = RunProcess(argv);
    const size_t at = r.output.find("peak_kib=");
    if (!r.ok || at == std::string::npos) {
        error = r.error.empty() ? "the probe reported no peak" : r.error;
        return -1;
    }
    return std::strtod(r.output.c_str() + at + 9, nullptr) / 1024.0;
}

void BM_PeakMemoryLevel8(benchmark::State& state) {
    double total = 0, noJvm = 0, headless = 0;
    std::string error;
    for (auto _ : state) {
        total = PlayLevel8(true, true, error);
        noJvm = PlayLevel8(true, false, error);
        headless = PlayLevel8(false, false, error);
    }
    unsetenv("SHADOWSTEP_JVM");
    if (total < 0 || noJvm < 0 || headless < 0) {
        state.SkipWithError(error.c_str());
        return;
    }
    state.counters["total_MiB"] = total;
    state.counters["jvm_MiB"] = total - noJvm;
    state.counters["gl_MiB"] = noJvm - headless;
    state.counters["game_MiB"] = headless;
    state.counters["budget_ratio"] = total / 140.0;
}
BENCHMARK(BM_PeakMemoryLevel8)->Iterations(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace bench
