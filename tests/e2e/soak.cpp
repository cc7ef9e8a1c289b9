// Soak driver, not a test (CTest does not run it; scripts/soak runs it per level and reads its log):
// the real program on one save folder for minutes of random play through pointer events alone.
// Presses anywhere, drags in random directions of random lengths, holds and releases; taps on the
// controls of whatever is open, and anywhere; and now and then, on a level's main screen, the level's
// winning route, so that play goes through wins, fails, revives, next levels and every screen.
// The seed fixes the game's random source and every choice here: a run of the same build replays
// from its seed, frame for frame, and --trace-from F prints the player's state at every frame from F.
//   build/release/tests/e2e/e2e_soak --level 3 --minutes 10 --seed 42 --data-dir /tmp/soak3
#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>

#include "app/game_app.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "game/base_enemy.h"
#include "game/hostage.h"
#include "game/level_controller.h"
#include "game/player_controller.h"
#include "tests/e2e/e2e_game.h"
#include "tests/e2e/level_routes.h"
#include "tests/support/temp_folder.h"

namespace e2e {
namespace {

using Clock = std::chrono::steady_clock;

constexpr const char* kScreens[] = {"MainUI",    "GameUI", "FinishUI",  "FailUI",
                                    "SettingUI", "SkinUI", "SkinGetUI", "PopupTips"};

struct Settings {
    int level = 1;
    double minutes = 10;
    uint64_t seed = 1;
    std::string dataDir;
    bool draw = false;
    long traceFrom = -1;
};

class Soak {
  public:
    Soak(Game& game, uint64_t seed, long traceFrom) : game_(game), rng_(seed), traceFrom_(traceFrom) {}

    // One random act of a player, a few frames to a few seconds of play long.
    void Step() {
        if (OnMainScreen() && Chance(0.3)) {
            if (const LevelRoute* r = LevelRouteOf(LevelNumber())) return Route(*r);
        }
        const double pick = Uniform(0, 1);
        if (pick < 0.55)
            Gesture();
        else if (pick < 0.85)
            TapControl();
        else if (pick < 0.95)
            game_.TapAt(RandomPoint());
        else
            Idle(Uniform(0, 2));
    }

    void Frame() {
        game_.SettledFrame();
        Observe();
    }

    // What a frame showed: screens opened, levels loaded, where the player is.
    void Observe() {
        ++frames_;
        for (const char* s : kScreens) {
            const bool open = game_.IsOpen(s);
            if (open && !open_.count(s)) ++opened_[s];
            if (open)
                open_.insert(s);
            else
                open_.erase(s);
        }
        if (const std::string level = game_.LevelName(); level != level_) {
            level_ = level;
            if (!level.empty()) ++levelsLoaded_[level];
        }
        WatchThePlayer();
    }

    // A player below the floors has left the level: no guard reaches him, no exit takes him, and the
    // level never ends. Told once per fall, with the path that led there.
    void WatchThePlayer() {
        if (!game_.HasPlayer()) return;
        const vec3 p = game_.PlayerPosition();
        game::PlayerController* player = game::PlayerController::Instance.get();
        engine::Rigidbody* body = player ? player->GetComponent<engine::Rigidbody>() : nullptr;
        std::string nearest = "-";
        float best = 1e9f;
        for (const auto& e : game::BaseEnemy::AllEnemys)
            if (game::BaseEnemy* g = e.get(); g && glm::distance(g->transform().position(), p) < best) {
                best = glm::distance(g->transform().position(), p);
                nearest = g->gameObject().name() + " at " + Describe(g->transform().position());
            }
        for (game::Hostage* h : engine::FindObjectsOfType<game::Hostage>())
            if (glm::distance(h->transform().position(), p) < best) {
                best = glm::distance(h->transform().position(), p);
                nearest = h->gameObject().name() + " at " + Describe(h->transform().position());
            }
        trail_[frames_ % kTrail] = {frames_,
                                    p,
                                    game_.PlayerState(),
                                    body ? body->velocity() : vec3(0),
                                    player ? player->mMoveInput : vec2(0),
                                    nearest};
        if (traceFrom_ >= 0 && frames_ >= traceFrom_) {
            game::LevelController* level = game::LevelController::Instance.get();
            const Sample& at = trail_[frames_ % kTrail];
            std::printf(
                "soak trace: frame %ld at %s, state %d, velocity %s, stick (%.2f, %.2f), level at %s, "
                "nearest %s\n",
                frames_, Describe(p).c_str(), at.state, Describe(at.velocity).c_str(), at.stick.x, at.stick.y,
                level ? Describe(level->transform().position()).c_str() : "-", at.nearest.c_str());
        }
        if (p.y >= kBelowTheFloors) {
            fallen_ = false;
            return;
        }
        if (fallen_) return;
        fallen_ = true;
        ++faults_;
        std::printf("soak fault: the player left %s at frame %ld, at %s; the last %d frames:\n",
                    level_.c_str(), frames_, Describe(p).c_str(), kTrail);
        for (long f = std::max(0L, frames_ - kTrail + 1); f <= frames_; f += 3) {
            const Sample& at = trail_[f % kTrail];
            std::printf(
                "soak fault:   frame %ld at %s, state %d, velocity %s, stick (%.2f, %.2f), nearest %s\n",
                at.frame, Describe(at.at).c_str(), at.state, Describe(at.velocity).c_str(), at.stick.x,
                at.stick.y, at.nearest.c_str());
        }
        std::fflush(stdout);
    }

    void Report(std::FILE* out) const {
        std::fprintf(out,
                     "soak: %ld frames (%.0f s of play), %d winning routes tried (%d gave up), %d faults\n",
                     frames_, frames_ / 60.0, routes_, routesGivenUp_, faults_);
        for (const auto& [name, n] : levelsLoaded_)
            std::fprintf(out, "soak: %s loaded %d times\n", name.c_str(), n);
        for (const auto& [name, n] : opened_)
            std::fprintf(out, "soak: %s opened %d times\n", name.c_str(), n);
        std::map<std::string, int> calls;
        std::ifstream journal(game_.saveFolder() / "sdk-events.jsonl");
        for (std::string line; std::getline(journal, line);) {
            const auto j = nlohmann::json::parse(line, nullptr, false);
            if (j.is_object() && j.contains("method") && j["method"].is_string()) ++calls[j["method"]];
        }
        for (const auto& [method, n] : calls) std::fprintf(out, "soak: SDK %s %d calls\n", method.c_str(), n);
        // Level ends by result; the level numbers run on past the last level as play goes round.
        static const char* const kResults[] = {"won", "failed", "retried"};
        int ends[3] = {0, 0, 0};
        for (const std::string& e : game_.LevelEnds()) {
            const int result = std::atoi(e.c_str() + e.rfind(':') + 1);
            if (result >= 0 && result < 3) ++ends[result];
        }
        for (int r = 0; r < 3; ++r) std::fprintf(out, "soak: levels %s %d times\n", kResults[r], ends[r]);
    }

    long frames() const { return frames_; }

  private:
    bool OnMainScreen() const {
        game::LevelController* level = game::LevelController::Instance.get();
        if (!game_.IsOpen("MainUI") || !game_.HasPlayer() || !level || level->IsGameStart) return false;
        for (const char* over : {"FinishUI", "FailUI", "SettingUI", "SkinUI", "SkinGetUI"})
            if (game_.IsOpen(over)) return false;
        return true;
    }
    int LevelNumber() const {
        const std::string name = game_.LevelName();
        return name.rfind("Level", 0) == 0 ? std::atoi(name.c_str() + 5) : 0;
    }
    double Uniform(double lo, double hi) { return std::uniform_real_distribution<double>(lo, hi)(rng_); }
    int Between(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(rng_); }
    bool Chance(double p) { return Uniform(0, 1) < p; }
    vec2 RandomPoint() { return {Uniform(0, kWidth), Uniform(0, kHeight)}; }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    void Idle(double seconds) { Frames(static_cast<int>(seconds * 60)); }

    // A press anywhere, one to four drags of random direction and length, a hold, a release.
    void Gesture() {
        vec2 at = RandomPoint();
        game_.Press(at);
        Frame();
        for (int legs = Between(1, 4); legs > 0; --legs) {
            const double angle = Uniform(0, 6.283185307179586);
            const vec2 to = at + vec2(std::cos(angle), std::sin(angle)) * static_cast<float>(Uniform(0, 400));
            const int steps = Between(1, 30);
            for (int i = 1; i <= steps; ++i) {
                game_.Move(at + (to - at) * (static_cast<float>(i) / steps));
                Frame();
            }
            at = to;
            Idle(Uniform(0, 3));
        }
        game_.Release();
        Frame();
    }

    void TapControl() {
        const std::vector<vec2> controls = game_.ControlCentres();
        const vec2 at = controls.empty()
                            ? RandomPoint()
                            : controls[static_cast<size_t>(Between(0, int(controls.size()) - 1))];
        game_.Press(at);
        Frames(Between(1, 10));
        game_.Release();
        Frame();
    }

    void Route(const LevelRoute& r) {
        ++routes_;
        // A player's first touch comes after the screen has shown.
        Idle(0.3);
        if (!OnMainScreen()) return;
        // The harness runs the route's frames; the stop test sees each of them.
        const ::testing::AssertionResult done = game_.Drive(ParseRoute(r.route), [this] {
            Observe();
            return game_.IsOpen("FinishUI") || game_.IsOpen("FailUI") || game_.PlayerDead();
        });
        if (!done) {
            ++routesGivenUp_;
            std::string open;
            for (const char* screen : kScreens)
                if (game_.IsOpen(screen)) open += std::string(" ") + screen;
            std::printf("soak: the winning route of level %d gave up: %s; open:%s\n", r.level, done.message(),
                        open.c_str());
        }
        Frame();
    }

    static constexpr double kWidth = 1080, kHeight = 1920;
    static constexpr float kBelowTheFloors = -1.0f;
    static constexpr int kTrail = 120;
    struct Sample {
        long frame = 0;
        vec3 at{0};
        int state = -1;
        vec3 velocity{0};
        vec2 stick{0};
        std::string nearest;
    };
    Sample trail_[kTrail];
    bool fallen_ = false;
    int faults_ = 0;
    Game& game_;
    std::mt19937_64 rng_;
    long traceFrom_ = -1;
    long frames_ = 0;
    int routes_ = 0;
    int routesGivenUp_ = 0;
    std::set<std::string> open_;
    std::map<std::string, int> opened_;
    std::string level_;
    std::map<std::string, int> levelsLoaded_;
};

int Run(const Settings& s) {
    std::optional<test::TempFolder> temp;
    std::filesystem::path folder = s.dataDir;
    if (folder.empty()) {
        temp.emplace();
        folder = temp->path();
    }
    std::filesystem::create_directories(folder);
    if (s.draw) {
        // The harness draws offscreen, every frame, while its shot folder is set.
        const std::filesystem::path shots = folder / "shots";
        std::filesystem::create_directories(shots);
        setenv(Game::kShotsEnv, shots.c_str(), 1);
    }
    std::printf("soak: level %d for %.1f min, seed %llu, save folder %s%s\n", s.level, s.minutes,
                static_cast<unsigned long long>(s.seed), folder.c_str(), s.draw ? ", drawn" : "");
    std::fflush(stdout);
    Game game(folder);
    BootSetup setup;
    setup.seed = s.seed;
    setup.level = s.level;
    if (::testing::AssertionResult r = game.Boot(setup); !r) {
        std::printf("soak: the program did not start: %s\n", r.message());
        return 1;
    }
    Soak soak(game, s.seed, s.traceFrom);
    const auto start = Clock::now();
    const auto end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(s.minutes * 60));
    auto nextNote = start + std::chrono::seconds(60);
    while (Clock::now() < end && game.app().running()) {
        soak.Step();
        if (Clock::now() >= nextNote) {
            nextNote += std::chrono::seconds(60);
            std::printf("soak: %.0f s, %ld frames, on %s\n",
                        std::chrono::duration<double>(Clock::now() - start).count(), soak.frames(),
                        game.LevelName().c_str());
            std::fflush(stdout);
        }
    }
    const bool stopped = !game.app().running();
    soak.Report(stdout);
    game.Shutdown();
    if (stopped) std::printf("soak: the program stopped before the time was up\n");
    std::fflush(stdout);
    return stopped ? 1 : 0;
}

}  // namespace
}  // namespace e2e

int main(int argc, char** argv) {
    e2e::Settings s;
    CLI::App cli{"Random play of one level of the real program, for minutes; see scripts/soak."};
    cli.add_option("--level", s.level, "the level to start on")->check(CLI::Range(1, 99));
    cli.add_option("--minutes", s.minutes, "real minutes of play")->check(CLI::Range(0.0, 1e4));
    cli.add_option("--seed", s.seed, "seed of the game's random source and of the input");
    cli.add_option("--data-dir", s.dataDir, "save folder (default: a fresh temporary one)");
    cli.add_flag("--draw", s.draw, "draw every frame offscreen");
    cli.add_option("--trace-from", s.traceFrom,
                   "print the player's state at every frame from this one on (a replay)");
    CLI11_PARSE(cli, argc, argv);
    return e2e::Run(s);
}
