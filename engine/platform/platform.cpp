/*
 * Builds the window, GL context and renderer for one of three modes, then carries input into the
 * engine and finished frames out of it. Create does all the setup and Attach connects an engine;
 * after that PumpEvents and Present bracket each engine frame. Mouse and touch both pass through
 * HandleMouse into the pointer router, while focus, text and keys go to the engine's pause and the
 * listeners. The SDL state is null in headless mode, and the code that can run there tests for it.
 * Teardown runs from the render system back to the SDL state, because GL objects need a living
 * context.
 */
#include "engine/platform/platform.h"

#include <algorithm>
#include <cmath>
#include <string>

#include <SDL2/SDL.h>

#include <charconv>
#include <cstdlib>

#include "engine/core/log.h"
#include "engine/platform/png_writer.h"
#include "engine/render/gl_renderer.h"
#include "engine/render/null_renderer.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"

namespace engine {

// Owns the SDL handles and releases them in reverse order of creation. Each step is guarded, so a
// setup that stopped halfway undoes just what it had reached.
struct Platform::SdlState {
    SDL_Window* window = nullptr;
    SDL_GLContext context = nullptr;
    bool videoInit = false;
    ~SdlState() {
        if (context) SDL_GL_DeleteContext(context);
        if (window) SDL_DestroyWindow(window);
        if (videoInit) SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }
};

bool PlatformOptions::ParseResolution(std::string_view text, glm::ivec2& out) {
    size_t x = text.find_first_of("xX");
    if (x == std::string_view::npos) return false;
    int w = 0, h = 0;
    // from_chars stops at the first character that is not part of the number, so the end pointers
    // must be compared too: "1080x19a" and "10x20x30" parse a second number but leave text over
    // and fail. `out` is written only on success.
    auto a = std::from_chars(text.data(), text.data() + x, w);
    auto b = std::from_chars(text.data() + x + 1, text.data() + text.size(), h);
    if (a.ec != std::errc() || a.ptr != text.data() + x || b.ec != std::errc() ||
        b.ptr != text.data() + text.size())
        return false;
    if (w <= 0 || h <= 0 || w > 16384 || h > 16384) return false;
    out = {w, h};
    return true;
}

Platform::Platform(const PlatformOptions& options) : options_(options) {}

Platform::~Platform() {
    // The renderer's GL objects go before the context.
    renderSystem_.reset();
    renderer_.reset();
    sdl_.reset();
}

// Returns null with `error` filled in on failure. Whatever was built by then is released by the
// destructor of `p`, so the early returns need no cleanup of their own.
std::unique_ptr<Platform> Platform::Create(const PlatformOptions& options, std::string& error) {
    std::unique_ptr<Platform> p(new Platform(options));
    const bool screenshot = !options.screenshotPath.empty();
    // Present writes the image on the last counted frame, and without a frame count no frame is
    // the last.
    if (screenshot && options.frames <= 0) {
        error = "--screenshot needs --frames N with N > 0";
        return nullptr;
    }
    Screen::SetLogicalSize(options.logical);
    // A screenshot needs real drawing, so it takes precedence over headless. Here sdl_ stays null
    // and the drawable size is simply the logical size.
    if (options.headless && !screenshot) {
        p->renderer_ = std::make_unique<NullRenderer>();
        Screen::SetDrawableSize(options.logical);
        p->renderSystem_ = std::make_unique<RenderSystem>(*p->renderer_);
        return p;
    }
    const char* display = std::getenv("DISPLAY");
    const char* wayland = std::getenv("WAYLAND_DISPLAY");
    const char* forced = std::getenv("SDL_VIDEODRIVER");
    // A variable that is set but empty counts as missing. A non-empty SDL_VIDEODRIVER is enough to
    // go on without a display.
    if (!screenshot && (!display || !*display) && (!wayland || !*wayland) && (!forced || !*forced)) {
        error =
            "no display found: run with --headless (no window) or --screenshot FILE.png --frames N "
            "(offscreen rendering)";
        return nullptr;
    }
    // The driver is chosen during video initialisation, so this hint has to come first.
    if (screenshot) SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    // Fingers arrive as their own events; without this a touch would also be reported as a mouse
    // press.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    p->sdl_ = std::make_unique<SdlState>();
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("could not open the video system (") + SDL_GetError() +
                "): run with --headless or --screenshot FILE.png --frames N";
        return nullptr;
    }
    // Set only after success, so the destructor does not shut down a subsystem that never started.
    p->sdl_->videoInit = true;
    // SDL applies these attributes when it creates the window and context, so they must be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    glm::ivec2 size = screenshot ? options.logical : options.window;
    // The software rasteriser runs as many threads as the machine has cores, which costs more in
    // hand-offs than it saves on a paced frame. One thread draws a 540 x 960 frame in well under a
    // third of its period, and a second one costs more CPU than it saves; larger windows keep their
    // frame short with two more per further 540 x 960 of pixels: 2n - 1 threads for n times 540 x 960,
    // at most 8, unless LP_NUM_THREADS is set. Hardware drivers ignore it.
    {
        const double pixels = static_cast<double>(size.x) * static_cast<double>(size.y);
        // 540 x 960 gives ceil(1) and 1 thread; 1080 x 1920 gives 4 and 7 threads; five times the
        // base area would give 9 and is cut to 8.
        const int threads = std::clamp(2 * static_cast<int>(std::ceil(pixels / (540.0 * 960.0))) - 1, 1, 8);
        // The final 0 keeps a value that is already in the environment.
        setenv("LP_NUM_THREADS", std::to_string(threads).c_str(), 0);
    }
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_ALLOW_HIGHDPI | (screenshot ? 0 : SDL_WINDOW_RESIZABLE);
    p->sdl_->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.x, size.y, flags);
    if (!p->sdl_->window) {
        error = std::string("could not create the window: ") + SDL_GetError();
        return nullptr;
    }
    p->sdl_->context = SDL_GL_CreateContext(p->sdl_->window);
    if (!p->sdl_->context) {
        error = std::string("could not create a GL ES 3.0 context: ") + SDL_GetError();
        return nullptr;
    }
    // A windowed run waits for the display refresh on each swap; a screenshot run has no reason to
    // wait.
    SDL_GL_SetSwapInterval(screenshot ? 0 : 1);
    auto gl = std::make_unique<GlRenderer>();
    // On failure `gl` is destroyed before `p`, being declared later, so the renderer goes while
    // its context still exists.
    if (!gl->ok()) {
        error = "the GL renderer could not build its shaders (see the log)";
        return nullptr;
    }
    p->renderer_ = std::move(gl);
    p->renderSystem_ = std::make_unique<RenderSystem>(*p->renderer_);
    p->UpdateDrawable();
    return p;
}

void Platform::UpdateDrawable() {
    if (!sdl_ || !sdl_->window) return;
    int w = 0, h = 0;
    // On a high-DPI display this can exceed the window size, which is why pointer code asks for
    // the window size instead.
    SDL_GL_GetDrawableSize(sdl_->window, &w, &h);
    Screen::SetDrawableSize({w, h});
}

// Keeps a plain pointer without owning it, so the engine must outlive later calls to PumpEvents
// and ApplyFocus.
void Platform::Attach(Engine& engine) {
    engine_ = &engine;
    pointers_.AttachTo(engine);
    renderSystem_->AttachTo(engine);
}

// `type` is cast straight to PointerEvent::Type, so the callers' 0 for down, 1 for move and 2 for
// up must match that enum. Needs a window.
void Platform::HandleMouse(int type, vec2 windowPos, int pointerId) {
    int ww = 1, wh = 1;
    SDL_GetWindowSize(sdl_->window, &ww, &wh);
    PointerEvent e;
    e.type = static_cast<PointerEvent::Type>(type);
    e.pointerId = pointerId;
    e.position = Screen::WindowToLogical(windowPos, {ww, wh});
    // One last position per pointer: slot 0 is the mouse, 1 to 15 are fingers. The mask keeps the
    // index inside the array.
    vec2& last = lastPointer_[pointerId & 15];
    // A press starts with no movement, since the stored position belongs to an earlier gesture.
    // Down at (100, 200) and then a move to (110, 195) gives (10, -5).
    e.delta = e.type == PointerEvent::Type::Down ? vec2(0) : e.position - last;
    last = e.position;
    pointers_.Queue(e);
}

void Platform::ApplyFocus(bool hasFocus) {
    // Comes before the repeat check, so the pause is set again even when the listener has nothing
    // new to hear.
    if (engine_) engine_->SetPaused(!hasFocus);
    // A focus loss and a minimise in a row are one loss to the listener.
    if (hasFocus == focused_) return;
    // Stored before the callback, so a listener that calls back in here sees the new state.
    focused_ = hasFocus;
    if (focusListener_) focusListener_(hasFocus);
}

bool Platform::PumpEvents() {
    // Tested ahead of the SDL check so that a headless run can end this way too. Nothing clears
    // quit_ again.
    if (engine_ && engine_->quitRequested()) quit_ = true;
    if (!sdl_) return !quit_;
    const bool screenshot = !options_.screenshotPath.empty();
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        switch (ev.type) {
            case SDL_QUIT:
                quit_ = true;
                break;
            case SDL_WINDOWEVENT:
                // Focus changes must not pause a screenshot run, which has to reach its frame
                // count.
                if (screenshot || !engine_) break;
                if (ev.window.event == SDL_WINDOWEVENT_FOCUS_LOST ||
                    ev.window.event == SDL_WINDOWEVENT_MINIMIZED)
                    ApplyFocus(false);
                else if (ev.window.event == SDL_WINDOWEVENT_FOCUS_GAINED ||
                         ev.window.event == SDL_WINDOWEVENT_RESTORED)
                    ApplyFocus(true);
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (ev.button.which == SDL_TOUCH_MOUSEID || ev.button.button != SDL_BUTTON_LEFT) break;
                HandleMouse(ev.type == SDL_MOUSEBUTTONDOWN ? 0 : 2, vec2(ev.button.x, ev.button.y), 0);
                break;
            case SDL_TEXTINPUT:
                if (textListener_) textListener_(ev.text.text);
                break;
            case SDL_KEYDOWN:
                // Repeats are not filtered, so a held Backspace is reported again and again.
                if (!keyListener_) break;
                if (ev.key.keysym.sym == SDLK_BACKSPACE)
                    keyListener_(EditKey::Backspace);
                else if (ev.key.keysym.sym == SDLK_RETURN || ev.key.keysym.sym == SDLK_KP_ENTER)
                    keyListener_(EditKey::Return);
                else if (ev.key.keysym.sym == SDLK_ESCAPE)
                    keyListener_(EditKey::Escape);
                break;
            case SDL_MOUSEMOTION:
                // Motion counts only while the left button is held, so hovering produces no
                // pointer events.
                if (ev.motion.which == SDL_TOUCH_MOUSEID || !(ev.motion.state & SDL_BUTTON_LMASK)) break;
                HandleMouse(1, vec2(ev.motion.x, ev.motion.y), 0);
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: {
                int ww = 1, wh = 1;
                SDL_GetWindowSize(sdl_->window, &ww, &wh);
                int type = ev.type == SDL_FINGERDOWN ? 0 : ev.type == SDL_FINGERMOTION ? 1 : 2;
                // Maps finger ids to 1..15, leaving 0 for the mouse: 0 gives 1, 14 gives 15. The
                // unsigned cast keeps the remainder from going negative.
                int id = 1 + static_cast<int>(static_cast<uint64_t>(ev.tfinger.fingerId) % 15);
                // SDL reports fingers as fractions of the window, so 0.5 across a 540 wide window
                // is 270.
                HandleMouse(type, vec2(ev.tfinger.x * ww, ev.tfinger.y * wh), id);
                break;
            }
            default:
                break;
        }
    }
    // Reading the size once after the queue is drained covers any number of resize events.
    UpdateDrawable();
    return !quit_;
}

bool Platform::Present() {
    renderSystem_->EndFrame();
    ++frames_;
    // The count has already been raised, so with frames = 3 the third call is the last; 0 never
    // ends the run.
    const bool last = options_.frames > 0 && frames_ >= options_.frames;
    if (last && !options_.screenshotPath.empty()) {
        // Taken after EndFrame, so the UI is included, and before the swap, which leaves the back
        // buffer's contents undefined.
        Status s = WriteScreenshot(options_.screenshotPath);
        if (!s) {
            Log::Error(s.message());
            exitCode_ = 1;
        } else {
            Log::Info("screenshot written to ", options_.screenshotPath);
        }
    }
    if (sdl_ && sdl_->window) SDL_GL_SwapWindow(sdl_->window);
    return !last;
}

Status Platform::WriteScreenshot(const std::string& path) {
    glm::ivec2 size;
    std::vector<uint8_t> rows = renderer_->ReadScreen(size);
    if (rows.empty())
        return Status::Error("screenshot '" + path + "': the " + renderer_->backendName() +
                             " renderer draws no image");
    return WritePng(path, size.x, size.y, rows);
}

}  // namespace engine
