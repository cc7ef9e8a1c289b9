#pragma once
#include <memory>
#include <string>

#include "app/options.h"
#include "engine/core/status.h"
#include "engine/time/frame_pacer.h"

namespace engine {
class Engine;
class Platform;
}  // namespace engine

namespace app {

class World;

// The whole program: save folder, content, engine systems, the scene, and the frame loop. main()
// and the end-to-end tests drive it the same way.
class GameApp {
  public:
    GameApp();
    ~GameApp();
    GameApp(const GameApp&) = delete;
    GameApp& operator=(const GameApp&) = delete;

    // Opens the save folder, installs the engine's systems and loads the scene. A content error or an
    // unusable save folder is returned; nothing runs then.
    engine::Status Boot(const Options& options);
    // One frame: window events, the engine's frame, presenting. Headless and screenshot runs advance a
    // fixed 1/60 s per frame and run unpaced; a window runs on the wall clock, paced to the engine's
    // target frame rate where presenting does not wait for the display.
    void Frame();
    bool running() const;
    // Quit hooks, then the systems and the stored settings are closed.
    void Shutdown();
    engine::Engine& engine();
    engine::Platform& platform();
    // Non-zero when the run failed at its end (a screenshot that could not be written).
    int exitCode() const;
    const std::string& saveFolder() const { return saveFolder_; }

  private:
    static bool LevelShown();

    Options options_;
    std::unique_ptr<World> world_;
    bool fixedStep_ = false;  // 1/60 s a frame on the world's manual clock; else the wall clock
    engine::FramePacer pacer_;
    bool presenting_ = true;
    bool warmUpStarted_ = false;
    std::string saveFolder_;
};

}  // namespace app
