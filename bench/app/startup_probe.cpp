// The game's start-up as a process of its own, for the start-up benchmark: boots the program in its
// default 540 x 960 window (SDL's offscreen driver, GL on the software rasteriser), runs it to the first
// interactive frame, finishes that frame on the GPU, and then writes one byte to standard output and
// leaves at once. The benchmark times from its exec to that byte.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "bench/app/play_session.h"
#include "engine/core/log.h"

int main() {
    engine::Log::SetMinLevel(engine::LogLevel::Error);
    bench::PlaySession s;
    std::string error;
    if (!s.Boot({.window = true}, error) || !s.WaitForMainScreen(error)) {
        std::fprintf(stderr, "startup_probe: %s\n", error.c_str());
        _exit(1);
    }
    s.FinishDrawing();
    const char ready = 'r';
    const bool written = write(STDOUT_FILENO, &ready, 1) == 1;
    // The JVM's threads and the exit handlers are not part of a start-up.
    _exit(written ? 0 : 3);
}
