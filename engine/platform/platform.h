#pragma once
// The platform layer the application runs on: window, GL context, renderer, pointer input, pause on
// focus, presenting and screenshots.
//
//   engine::PlatformOptions opts;            // --headless, --screenshot F.png, --frames N, --resolution WxH
//   opts.logical = ...;                      // PlatformOptions::ParseResolution("1080x1920", opts.logical)
//   std::string error;
//   auto platform = engine::Platform::Create(opts, error);
//   if (!platform) { std::fprintf(stderr, "%s\n", error.c_str()); return 2; }
//   engine::Engine engine;
//   engine::RegisterRenderComponents(engine.registry());
//   engine::RegisterInputComponents(engine.registry());
//   platform->Attach(engine);                // Input stage: pointer dispatch; Draw stage: the 3D cameras
//   ... load the scene; UI code submits its UiDrawList with platform->renderer().SubmitUi(list) ...
//   while (platform->PumpEvents()) {         // window events -> pointers, pause/resume, quit
//       engine.Frame();
//       if (!platform->Present()) break;     // draws the UI lists, shows the frame; false when done
//   }
//   return platform->exitCode();             // non-zero when the screenshot could not be written
//
// Modes: a window (540 x 960 by default, resizable, the logical screen letterboxed into it); headless
// (no window, null renderer); screenshot (SDL's offscreen driver at the logical resolution, PNG written
// after `frames` frames). With no display and neither headless nor screenshot, Create fails with a
// message naming those options.
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/status.h"
#include "engine/input/pointer_router.h"
#include "engine/render/render_system.h"
#include "engine/render/renderer.h"

namespace engine {

class Engine;

struct PlatformOptions {
    bool headless = false;
    std::string screenshotPath;  // non-empty: screenshot mode
    int frames = 0;              // frames to run; 0 runs until the window closes (a screenshot needs > 0)
    glm::ivec2 logical{1080, 1920};
    glm::ivec2 window{540, 960};
    std::string title = "Shadowstep";
    // "WxH" with positive integers.
    static bool ParseResolution(std::string_view text, glm::ivec2& out);
};

class Platform {
  public:
    static std::unique_ptr<Platform> Create(const PlatformOptions& options, std::string& error);
    ~Platform();
    Platform(const Platform&) = delete;
    Platform& operator=(const Platform&) = delete;

    // Registers pointer dispatch (Input stage) and scene drawing (Draw stage); focus changes pause it.
    void Attach(Engine& engine);
    // Window events into the pointer router and the engine's pause; false once quit was asked for.
    bool PumpEvents();
    // The application lost (false) or regained (true) the foreground: the engine pauses or resumes,
    // and the focus listener hears each change once. The window's focus, minimise and restore events
    // come here.
    void ApplyFocus(bool hasFocus);
    void SetFocusListener(std::function<void(bool hasFocus)> listener) {
        focusListener_ = std::move(listener);
    }
    // The keyboard, for the text input that has the focus: typed text (UTF-8) and the editing keys.
    enum class EditKey { Backspace, Return, Escape };
    void SetTextListeners(std::function<void(const std::string& utf8)> text,
                          std::function<void(EditKey)> key) {
        textListener_ = std::move(text);
        keyListener_ = std::move(key);
    }
    // Ends the frame: UI lists, buffer swap, and the screenshot when its frame is reached. False when
    // the run is over (frame count reached).
    bool Present();
    Status WriteScreenshot(const std::string& path);
    int exitCode() const { return exitCode_; }

    Renderer& renderer() { return *renderer_; }
    RenderSystem& renderSystem() { return *renderSystem_; }
    PointerRouter& pointers() { return pointers_; }
    bool headless() const { return options_.headless; }
    int framesPresented() const { return frames_; }
    const PlatformOptions& options() const { return options_; }

  private:
    explicit Platform(const PlatformOptions& options);
    void UpdateDrawable();
    void HandleMouse(int type, vec2 windowPos, int pointerId);

    PlatformOptions options_;
    struct SdlState;
    std::unique_ptr<SdlState> sdl_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<RenderSystem> renderSystem_;
    PointerRouter pointers_;
    Engine* engine_ = nullptr;
    int frames_ = 0;
    int exitCode_ = 0;
    bool quit_ = false;
    bool focused_ = true;
    std::function<void(bool)> focusListener_;
    std::function<void(const std::string&)> textListener_;
    std::function<void(EditKey)> keyListener_;
    vec2 lastPointer_[16] = {};
};

}  // namespace engine
