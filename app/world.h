#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/status.h"

namespace engine {
class Engine;
class ManualClock;
class Platform;
class PhysicsWorld;
class UiTextureSink;
class UiSystem;
class ImmediateGui;
}  // namespace engine

namespace app {

// What a world holds. The defaults are a scene test's world: no platform, a manual clock, the shipped
// content, every system but the JVM and the audio device.
struct WorldOptions {
    enum class Display {
        None,       // no platform: the UI draws into a null texture sink
        Headless,   // the platform with its null renderer and no window
        Offscreen,  // SDL's offscreen driver: real drawing at the logical size, screenshots
        Window,     // a window on the display
    };
    enum class Clock {
        Manual,  // time moves only when the owner advances `manualClock()`
        Real,    // the wall clock
    };
    enum class Audio {
        None,    // nothing installed; sources play into a silent backend made on first use
        Silent,  // the audio stage with the null backend
        Device,  // the audio stage with the sound device (silent when none opens)
    };

    Display display = Display::None;
    Clock clock = Clock::Manual;
    Audio audio = Audio::None;
    // Starts the embedded JVM for the native SDK beside the platform set-up and warms it up. Without
    // it the SDK falls back to its inert interface, unless a JVM already runs in this process.
    bool jvm = false;
    bool physics = true;
    // The retained UI (and the immediate-mode GUI when a platform draws).
    bool ui = true;
    // Animators, tweens and the UI widgets' own animation stage.
    bool animation = true;
    // Searched in order; empty: the shipped content, then the build's generated content.
    std::vector<std::filesystem::path> contentRoots;
    // With the default roots: a folder searched before them, whose files take the place of the
    // content's files of the same path.
    std::string contentOverlay;
    // Empty: the platform's save folder. The stored settings are opened in it.
    std::filesystem::path saveFolder;
    // Off: no save folder and no stored settings (tools that only read content).
    bool storage = true;
    // Loaded templates and text assets outlive the world when its successor reads the same roots
    // (benchmarks of a start-up with warm caches); otherwise they are dropped at teardown.
    bool keepContentCache = false;
    glm::ivec2 logicalSize{1080, 1920};
    // A window's size in pixels; unset: the platform's default.
    std::optional<glm::ivec2> windowSize;
    // Offscreen and headless runs: the PNG written after `frames` presented frames (0: none).
    std::string screenshotPath;
    int frames = 0;
    std::optional<uint64_t> seed;

    // A world that only reads content, as the content check does: every component type registered,
    // no stored settings, no physics, UI or animation, and no stage that runs frames.
    static WorldOptions ContentReader();
};

// The engine's and the game's systems for one run, built in one declared order and torn down in the
// reverse order. Tearing down also resets every game-side static (singletons, instance refs, pools,
// registries), so two worlds built one after the other in one process behave like two processes.
//
// Construction order: random seed, save folder, SDK services, JVM (on its own thread), stored settings,
// content roots, platform, engine and component types, physics, UI, immediate GUI, animation, tweens,
// widget animation, audio. Loading a scene is the owner's step.
class World {
  public:
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    engine::Engine& engine() { return *engine_; }
    // Null unless the clock is Manual.
    engine::ManualClock* manualClock() { return manualClock_; }
    // On a manual clock: moves time on by dt and runs one frame. Logged and skipped on a real clock,
    // where time is the wall's.
    void Step(double dt);
    // Null when the display is None.
    engine::Platform* platform() { return platform_.get(); }
    engine::UiSystem* ui() { return ui_.get(); }
    engine::PhysicsWorld* physics() { return physics_.get(); }
    const std::filesystem::path& saveFolder() const { return saveFolder_; }
    const WorldOptions& options() const { return options_; }

  private:
    friend engine::Result<std::unique_ptr<World>> BuildWorld(const WorldOptions& options);
    explicit World(const WorldOptions& options);
    engine::Status Build();
    void TearDown();

    WorldOptions options_;
    std::filesystem::path saveFolder_;
    bool storageOpen_ = false;
    std::thread jvmStarter_;
    std::unique_ptr<engine::Platform> platform_;
    engine::ManualClock* manualClock_ = nullptr;
    std::unique_ptr<engine::Engine> engine_;
    std::unique_ptr<engine::PhysicsWorld> physics_;
    std::unique_ptr<engine::UiTextureSink> uiTextures_;
    std::unique_ptr<engine::UiSystem> ui_;
    std::unique_ptr<engine::ImmediateGui> immediateGui_;
    bool audioInstalled_ = false;
};

// Builds a world; a save folder that cannot be made or a platform that cannot start is returned as
// an error, with everything built so far torn down again.
engine::Result<std::unique_ptr<World>> BuildWorld(const WorldOptions& options);

// Resets the game-side statics of every game folder to their state at process start. The engine
// that their objects lived in must be gone or about to go.
void ResetGameStatics();

}  // namespace app
