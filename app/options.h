#pragma once
#include <cstdint>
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
    int level = 0;  // 0: the stored level
};

// Parses the command line; returns an exit code when the program should stop at once (help, errors).
std::optional<int> ParseOptions(int argc, char** argv, Options& out);

}  // namespace app
