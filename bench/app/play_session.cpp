#include "bench/app/play_session.h"

#include <epoxy/gl.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdlib>

#include "app/game_app.h"
#include "engine/input/floating_joystick.h"
#include "engine/input/pointer_event.h"
#include "engine/platform/platform.h"
#include "game/game_manager.h"
#include "game/player_controller.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/ui_manager.h"

namespace bench {

namespace {

namespace fs = std::filesystem;

constexpr int kPointer = 1;
// The finger goes down on the screen's lower middle, clear of the main screen's buttons; a unit
// deflection is the joystick's radius.
constexpr engine::vec2 kStickOrigin{540, 620};
constexpr float kTilt = 150;
constexpr double kFrame = 1.0 / 60.0;
// The loop: a circle in level 8's first room, which the walls keep out of every guard's sight. The
// player walks it at a steady pace, so that moving, turning and its pose run every frame.
constexpr engine::vec2 kLoopCentre{0, 4};
constexpr float kLoopRadius = 2.5f;
constexpr float kPace = 5.0f;  // m/s
constexpr float kLead = 0.7f;  // radians ahead on the loop

engine::vec2 Floor(engine::vec3 p) {
    return {p.x, p.z};
}

}  // namespace

PlaySession::PlaySession() {
    static std::atomic<int> serial{0};
    save_ = fs::temp_directory_path() /
            ("shadowstep-bench-" + std::to_string(getpid()) + "-" + std::to_string(serial++));
}

PlaySession::~PlaySession() {
    if (app_) app_->Shutdown();
    app_.reset();
    std::error_code ec;
    fs::remove_all(save_, ec);
}

bool PlaySession::Boot(const Setup& setup, std::string& error) {
    std::error_code ec;
    fs::remove_all(save_, ec);
    fs::create_directories(save_, ec);
    if (ec) {
        error = "save folder " + save_.string() + ": " + ec.message();
        return false;
    }
    window_ = setup.window;
    // No display here: a window is SDL's offscreen driver, drawn by the GL backend at the window size.
    if (window_) setenv("SDL_VIDEODRIVER", "offscreen", 1);
    app::Options options;
    options.headless = !window_;
    options.fixedStep = true;
    options.dataDir = save_.string();
    options.seed = setup.seed;
    options.level = setup.level;
    options.windowWidth = setup.windowSize.x;
    options.windowHeight = setup.windowSize.y;
    app_ = std::make_unique<app::GameApp>();
    if (engine::Status s = app_->Boot(options); !s) {
        error = "boot failed: " + s.message();
        return false;
    }
    return true;
}

void PlaySession::Frame() {
    app_->Frame();
    ++frames_;
}

bool PlaySession::MainScreenShown() const {
    return ui::UIManager::Instance().IsUIOpened("MainUI") && game::PlayerController::Get();
}

bool PlaySession::WaitForMainScreen(std::string& error) {
    // The screen may wait on the SDK's answer from its own thread, which comes in real time; headless
    // frames are much shorter than a 60 Hz frame, so the wait is bounded by the wall clock.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    // At least one frame: the screen counts once it has been drawn.
    for (bool first = true;; first = false) {
        if (!first && MainScreenShown()) {
            game::GameManager* gm = game::GameManager::Instance.get();
            level_ = gm && gm->mCurLevel ? gm->mCurLevel->name() : std::string();
            return true;
        }
        if (std::chrono::steady_clock::now() > deadline) break;
        Frame();
    }
    error = "the main screen over a loaded level did not show within 10 s";
    return false;
}

bool PlaySession::StartPlay(std::string& error) {
    // A player's first touch comes a moment after the screen has shown.
    for (int i = 0; i < 18; ++i) Frame();
    engine::PointerEvent e;
    e.type = engine::PointerEvent::Type::Down;
    e.pointerId = kPointer;
    e.position = kStickOrigin;
    app_->platform().pointers().Queue(e);
    down_ = true;
    finger_ = kStickOrigin;
    Frame();
    ui::GameUI* screen = ui::GameUI::Instance.get();
    engine::FloatingJoystick* stick = screen ? screen->Handler.get() : nullptr;
    if (!stick || !stick->pressed()) {
        error = "the joystick did not take the first touch";
        return false;
    }
    if (ui::UIManager::Instance().IsUIOpened("MainUI")) {
        error = "the first touch did not start play";
        return false;
    }
    return true;
}

void PlaySession::PlayFrame() {
    game::PlayerController* p = game::PlayerController::Get();
    if (!p || !down_) {
        Frame();
        return;
    }
    // The finger asks for the change from the seen velocity to the wanted one (the joystick adds to
    // the body's velocity each physics step), aiming a little ahead on the loop.
    const engine::vec2 at = Floor(p->transform().position());
    const engine::vec2 rel = at - kLoopCentre;
    const float angle = std::atan2(rel.y, rel.x) + kLead;
    const engine::vec2 target = kLoopCentre + kLoopRadius * engine::vec2(std::cos(angle), std::sin(angle));
    const engine::vec2 to = target - at;
    const float dist = glm::length(to);
    const engine::vec2 want = dist > 1e-4f ? to / dist * kPace : engine::vec2(0);
    const engine::vec2 floor = (want - lastVelocity_) / std::max(p->ControllFactor, 1e-3f);
    // Walking direction = Right * x + Forward * y on the floor; solve for the deflection (x, y).
    const glm::mat2 axes(engine::vec2(p->Right.x, p->Right.z), engine::vec2(p->Forward.x, p->Forward.z));
    engine::vec2 d(0);
    if (std::abs(glm::determinant(axes)) > 1e-6f) d = glm::inverse(axes) * floor;
    if (glm::length(d) > 1.0f) d = glm::normalize(d);
    engine::PointerEvent e;
    e.type = engine::PointerEvent::Type::Drag;
    e.pointerId = kPointer;
    e.position = kStickOrigin + d * kTilt;
    e.delta = e.position - finger_;
    finger_ = e.position;
    app_->platform().pointers().Queue(e);
    Frame();
    if (game::PlayerController* after = game::PlayerController::Get())
        lastVelocity_ = (Floor(after->transform().position()) - at) / static_cast<float>(kFrame);
}

bool PlaySession::Playing() const {
    game::PlayerController* p = game::PlayerController::Get();
    if (!p) return false;
    using State = game::PlayerController::State;
    if (p->CurState == State::Dead || p->CurState == State::Win) return false;
    const ui::UIManager& ui = ui::UIManager::Instance();
    return !ui.IsUIOpened("FailUI") && !ui.IsUIOpened("FinishUI");
}

void PlaySession::FinishDrawing() const {
    if (window_) glFinish();
}

}  // namespace bench
