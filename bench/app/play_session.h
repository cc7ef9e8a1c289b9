#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/core/math.h"

namespace app {
class GameApp;
}

namespace bench {

// The real program (app::GameApp) on a fresh save folder, driven as a player would: a first touch on
// the main screen, then a joystick held round a loop in the level's first room. Benchmarks of the
// whole game use it for start-up, play and memory.
//
//   bench::PlaySession s;
//   if (!s.Boot({.window = true, .level = 8}, error) || !s.WaitForMainScreen(error) ||
//       !s.StartPlay(error)) ...
//   for (...) s.PlayFrame();          // one frame of play with the finger steering round the loop
//   if (!s.Playing()) ...             // caught, won, or the level is gone
class PlaySession {
  public:
    struct Setup {
        // A window of `windowSize` on SDL's offscreen driver, drawn by the GL backend; otherwise
        // headless (null renderer, no sound).
        bool window = false;
        glm::ivec2 windowSize{540, 960};
        int level = 8;
        uint64_t seed = 1;
    };

    PlaySession();
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    bool Boot(const Setup& setup, std::string& error);
    // Frames until the main screen shows over the loaded level with its player.
    bool WaitForMainScreen(std::string& error);
    // The first touch: starts play and takes the joystick.
    bool StartPlay(std::string& error);
    // One frame with the finger steering the player round the loop.
    void PlayFrame();
    // The player is alive in the level and neither the win nor the fail screen is open.
    bool Playing() const;
    // Waits for the GPU so that a frame's time includes the rasteriser's work (a window only).
    void FinishDrawing() const;
    bool MainScreenShown() const;

    app::GameApp& app() { return *app_; }
    const std::string& levelName() const { return level_; }
    long framesRun() const { return frames_; }

  private:
    void Frame();

    std::filesystem::path save_;
    std::unique_ptr<app::GameApp> app_;
    bool window_ = false;
    bool down_ = false;
    engine::vec2 finger_{0};
    engine::vec2 lastVelocity_{0};  // the player's, seen over the last frame
    std::string level_;
    long frames_ = 0;
};

}  // namespace bench
