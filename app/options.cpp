#include "app/options.h"

#include <CLI/CLI.hpp>
#include <cstdio>

namespace app {

std::optional<int> ParseOptions(int argc, char** argv, Options& out) {
    CLI::App cli{"Shadowstep: a stealth action game. Drag anywhere to move; reach the exit unseen."};
    cli.add_flag("--headless", out.headless, "run with no window and no sound (smoke runs, CI)");
    cli.add_option("--frames", out.frames, "run N frames, then exit")->check(CLI::NonNegativeNumber);
    cli.add_option("--data-dir", out.dataDir, "save folder (default $XDG_DATA_HOME/shadowstep)");
    cli.add_option("--seed", out.seed, "seed of the random source");
    cli.add_option("--screenshot", out.screenshot, "render offscreen and write a PNG after --frames N");
    std::string resolution;
    cli.add_option("--resolution", resolution, "logical resolution WxH (default 1080x1920)");
    cli.add_option("--level", out.level, "start at this level number")->check(CLI::PositiveNumber);
    try {
        cli.parse(argc, argv);
    } catch (const CLI::ParseError& e) {
        return cli.exit(e);
    }
    if (!resolution.empty()) {
        int w = 0, h = 0;
        char x = 0;
        if (std::sscanf(resolution.c_str(), "%d%c%d", &w, &x, &h) != 3 || (x != 'x' && x != 'X') || w < 16 ||
            h < 16 || w > 8192 || h > 8192) {
            std::fprintf(stderr, "--resolution: expected WxH, for example 1080x1920, got '%s'\n",
                         resolution.c_str());
            return 2;
        }
        out.width = w;
        out.height = h;
    }
    if (!out.screenshot.empty() && out.frames < 0) out.frames = 30;
    return std::nullopt;
}

}  // namespace app
