// The game as a process of its own, for the benchmarks that measure whole processes. It boots the
// program in its default 540 x 960 window (SDL's offscreen driver, GL on the software rasteriser), runs
// it to the first interactive frame, finishes that frame on the GPU and writes one byte to standard
// output: the start-up benchmark times from its exec to that byte.
//
// With `--play N` it then plays N frames of level 8 and writes the process's peak resident set as a
// line "peak_kib=K" (the memory benchmark); `--headless` boots with no window (null renderer, no
// sound). It leaves at once after writing.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <string>

#include "bench/app/play_session.h"
#include "engine/core/log.h"

namespace {

[[noreturn]] void Fail(const std::string& error) {
    std::fprintf(stderr, "startup_probe: %s\n", error.c_str());
    _exit(1);
}

long PeakKib() {
    std::ifstream in("/proc/self/status");
    for (std::string line; std::getline(in, line);)
        if (line.rfind("VmHWM:", 0) == 0) return std::strtol(line.c_str() + 6, nullptr, 10);
    return -1;
}

}  // namespace

int main(int argc, char** argv) {
    int play = -1;
    bool window = true;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--play") == 0 && i + 1 < argc)
            play = std::atoi(argv[++i]);
        else if (std::strcmp(argv[i], "--headless") == 0)
            window = false;
        else
            Fail(std::string("unknown argument ") + argv[i]);
    }
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    bench::PlaySession s;
    std::string error;
    if (!s.Boot({.window = window}, error) || !s.WaitForMainScreen(error)) Fail(error);
    s.FinishDrawing();
    const char ready = 'r';
    if (write(STDOUT_FILENO, &ready, 1) != 1) _exit(3);
    if (play >= 0) {
        if (!s.StartPlay(error)) Fail(error);
        for (int i = 0; i < play; ++i) s.PlayFrame();
        if (!s.Playing()) Fail("play ended before " + std::to_string(play) + " frames");
        const std::string line = "peak_kib=" + std::to_string(PeakKib()) + "\n";
        if (write(STDOUT_FILENO, line.data(), line.size()) != static_cast<ssize_t>(line.size())) _exit(3);
    }
    // The JVM's threads and the exit handlers are not part of a measured run.
    _exit(0);
}
