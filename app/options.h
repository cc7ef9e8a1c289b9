#pragma once
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string>

namespace app {

struct Options {
    bool headless = false;
    int frames = -1;  // -1: run until quit
    std::string dataDir;
    std::optional<uint64_t> seed;
    std::string screenshot;
    int width = 1080;
    int height = 1920;
    int level = 0;               // 0: the stored level
    std::string scene = "Main";  // the scene the program starts on
    // A window run on the fixed 1/60 s a frame of headless runs, so that each frame carries a 60 Hz
    // frame's simulation whatever the machine's speed (benchmarks); not on the command line.
    bool fixedStep = false;
    // A window's size in pixels, both above 0; otherwise the platform's default. Not on the command
    // line (benchmarks at other window sizes).
    int windowWidth = 0;
    int windowHeight = 0;
    // A folder whose files take the place of the content's files of the same path (tests); not on
    // the command line.
    std::string contentOverlay;
};

// Parses the command line; returns an exit code when the program should stop at once: 0 after
// --help, 2 after a bad command line, which is told on `errors` in one line naming the option, the
// values it takes and the value given.
std::optional<int> ParseOptions(int argc, char** argv, Options& out, std::FILE* errors = stderr);

}  // namespace app
