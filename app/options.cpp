/*
 * Turns the command line into an Options in two stages: CLI11 collects the option values as raw
 * text, then Parser and the blocks after it check each value and copy it into `out`. An option
 * that was not given leaves the field in `out` as it was. Checks run in a fixed order, not that of
 * the command line, and only the first failure is reported. `out` may already hold accepted values
 * when an exit code is returned, so use it only after nullopt.
 */
#include "app/options.h"

#include <CLI/CLI.hpp>
#include <charconv>
#include <cstdio>
#include <limits>
#include <string_view>

#include "engine/core/shown_value.h"
#include "game/game_manager.h"

namespace app {
namespace {

// A level past the last is reached by playing; the command line names the shipped ones.
constexpr int kLevelCount = game::GameManager::kDefaultMaxLevel;
constexpr int kMaxFrames = 1'000'000'000;
constexpr int kMinSide = 16;
constexpr int kMaxSide = 8192;

// A whole number in decimal digits alone (a sign only for a negative), all of `text`.
template <class T>
bool WholeNumber(std::string_view text, T& out) {
    if (text.empty() || text.front() == '+') return false;
    // from_chars stops at the first character that is not part of the number, so the end test is
    // what rejects "30x". An overflow shows in ec, and a minus sign fails for an unsigned T.
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && end == text.data() + text.size();
}

struct Parser {
    std::FILE* errors;
    std::optional<int> failure;

    void Fail(const std::string& message) {
        // The first failure wins: later checks still run, but print nothing and keep the exit
        // code.
        if (failure) return;
        std::fprintf(errors, "shadowstep: %s\n", message.c_str());
        failure = 2;
    }
    void Int(const char* name, const std::optional<std::string>& text, int low, int high, int& out) {
        if (!text) return;
        long long v = 0;
        if (!WholeNumber(*text, v) || v < low || v > high) {
            Fail(std::string(name) + " must be a whole number from " + std::to_string(low) + " to " +
                 std::to_string(high) + " (got '" + engine::ShownValue::Of(*text) + "')");
            return;
        }
        // The range test above makes this narrowing lossless, since low and high are ints
        // themselves.
        out = static_cast<int>(v);
    }
    void Text(const char* name, const char* what, const std::optional<std::string>& text, std::string& out) {
        if (!text) return;
        // An empty --data-dir or --screenshot would equal the default in Options and pass for an
        // option not given.
        if (text->empty()) {
            Fail(std::string(name) + " must name " + what + " (got '')");
            return;
        }
        out = *text;
    }
};

}  // namespace

std::optional<int> ParseOptions(int argc, char** argv, Options& out, std::FILE* errors) {
    CLI::App cli{"Shadowstep: a stealth action game. Drag anywhere to move; reach the exit unseen."};
    // Every value is read as text and checked below, so each error says what is wanted in words.
    std::optional<std::string> frames, dataDir, seed, screenshot, resolution, level, scene;
    cli.add_flag("--headless", out.headless, "run with no window and no sound (smoke runs, CI)");
    cli.add_option("--frames", frames, "run N frames, then exit (0 to " + std::to_string(kMaxFrames) + ")");
    cli.add_option("--data-dir", dataDir, "save folder (default $XDG_DATA_HOME/shadowstep)");
    cli.add_option("--seed", seed, "seed of the random source (0 to 18446744073709551615)");
    cli.add_option("--screenshot", screenshot, "render offscreen and write a PNG after --frames N");
    cli.add_option("--resolution", resolution, "logical resolution WxH (default 1080x1920)");
    cli.add_option("--level", level, "start at this level (1 to " + std::to_string(kLevelCount) + ")");
    cli.add_option("--scene", scene,
                   "start on the named scene: Main (the game, default), Entry (the SDK demo's launcher) or "
                   "NemboSDKDemo (the SDK demo)");
    try {
        cli.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        // CallForHelp derives from ParseError, so it must be caught first, or --help would end as
        // an error with code 2.
        return cli.exit(e);
    } catch (const CLI::ParseError& e) {
        std::fprintf(errors, "shadowstep: %s (see --help)\n", engine::ShownValue::Of(e.what(), 200).c_str());
        return 2;
    }
    Parser p{errors, std::nullopt};
    p.Int("--frames", frames, 0, kMaxFrames, out.frames);
    p.Int("--level", level, 1, kLevelCount, out.level);
    p.Text("--data-dir", "a folder", dataDir, out.dataDir);
    p.Text("--screenshot", "a PNG file", screenshot, out.screenshot);
    p.Text("--scene", "a scene", scene, out.scene);
    // The seed spans all 64 unsigned bits, more than the long long in Parser::Int can hold, so it
    // is parsed on its own.
    if (seed) {
        uint64_t v = 0;
        if (WholeNumber(*seed, v))
            out.seed = v;
        else
            p.Fail("--seed must be a whole number from 0 to " +
                   std::to_string(std::numeric_limits<uint64_t>::max()) + " (got '" +
                   engine::ShownValue::Of(*seed) + "')");
    }
    if (resolution) {
        const size_t x = resolution->find_first_of("xX");
        int w = 0, h = 0;
        // "1080x1920" splits at index 4 into "1080" and "1920"; "1080x1920x2" fails on "1920x2".
        // The npos test must come first: npos + 1 wraps to 0, so a lone "1080" would otherwise be
        // read as both sides.
        if (x == std::string::npos || !WholeNumber(std::string_view(*resolution).substr(0, x), w) ||
            !WholeNumber(std::string_view(*resolution).substr(x + 1), h) || w < kMinSide || h < kMinSide ||
            w > kMaxSide || h > kMaxSide) {
            p.Fail("--resolution must be WxH, each a whole number from " + std::to_string(kMinSide) + " to " +
                   std::to_string(kMaxSide) + ", for example 1080x1920 (got '" +
                   engine::ShownValue::Of(*resolution) + "')");
        } else {
            out.width = w;
            out.height = h;
        }
    }
    if (p.failure) return p.failure;
    // A screenshot run without --frames would have no frame limit, so -1 becomes 30 here; an
    // explicit --frames 0 stays 0.
    if (!out.screenshot.empty() && out.frames < 0) out.frames = 30;
    return std::nullopt;
}

}  // namespace app
