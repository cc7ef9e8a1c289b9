/*
 * Runs the whole program inside the test process and plays it as a finger would. Boot() prepares
 * the save folder and starts the app. After that, Press, Move and Release queue pointer events,
 * and it takes a Frame() for them to reach the game. Drive() builds on these to follow a parsed
 * route, turning floor directions into joystick deflections through StickFor(). The query methods
 * read the live game singletons or the journal in the save folder, and down_ and at_ remember the
 * finger between calls.
 */
#include "tests/e2e/e2e_game.h"

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <map>
#include <sstream>
#include <thread>

#include "app/game_app.h"
#include "engine/input/floating_joystick.h"
#include "engine/input/pointer_event.h"
#include "engine/java/java_class.h"
#include "engine/java/java_vm.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/storage.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/game_manager.h"
#include "game/player_controller.h"
#include "game/prefs_keys.h"
#include "rewardtasks/mmo_module.h"
#include "sdk/loom.h"
#include "sdk/native_sdk_names.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/ui_manager.h"

namespace e2e {

namespace {

// Game seconds in one frame. Frame counts and the speed estimate in steer() both rest on it, so it
// must match the step the program really takes.
constexpr double kFrame = 1.0 / 60.0;

// Answers the stand-in SDK will give within a few seconds and has not given yet; 0 without a JVM.
int StandinAnswersDue() {
    if (!engine::JavaVm::Running()) return 0;
    auto cls = engine::JavaClass::Find(sdk::native_names::kSdkClass);
    if (!cls) return 0;
    // A failed call or an answer that is not an Int counts as nothing due, so a broken query lets
    // the frames go on instead of holding them until the deadline.
    auto n = cls->InvokeStatic("answersDueWithin", {int64_t{5000}});
    return n && n->kind() == engine::JavaValue::Kind::Int ? n->AsInt() : 0;
}

// Polls until nothing is due or the deadline passes. Running out of time is not reported; the
// caller simply carries on with its next frame.
void AwaitStandinAnswers(std::chrono::steady_clock::time_point until) {
    while (StandinAnswersDue() > 0 && std::chrono::steady_clock::now() < until)
        std::this_thread::sleep_for(std::chrono::microseconds(200));
}

// Adding 0.5 rounds to the nearest frame. 0.3 s comes to about 18 frames, and plain truncation
// could give 17 if the division fell a hair short.
int FramesOf(double seconds) {
    return static_cast<int>(seconds / kFrame + 0.5);
}

// Searches depth first, a parent before its children, and returns the first exact match. With
// duplicate names the earlier one wins even if it is switched off, and CentreOf() then yields
// nothing.
engine::Transform* FindBelow(engine::Transform& root, const std::string& name) {
    if (root.gameObject().name() == name) return &root;
    for (int i = 0; i < root.childCount(); ++i)
        if (engine::Transform* hit = FindBelow(*root.GetChild(i), name)) return hit;
    return nullptr;
}

// The middle of a switched-on layout rectangle, on the screen as it is laid out now.
std::optional<vec2> CentreOf(engine::Transform* t) {
    // The cast gives null for a null pointer as well as for a plain transform, so callers may pass
    // a failed lookup straight in.
    auto* rect = dynamic_cast<engine::RectTransform*>(t);
    if (!rect || !rect->gameObject().activeInHierarchy()) return std::nullopt;
    // Pending layout has to be flushed before the corners are read, or a node changed in this
    // frame would be tapped at its old place.
    if (engine::UiSystem* ui = engine::UiSystem::Current()) ui->Flush();
    // Corners 0 and 2 are used as opposite ones: (100, 200) and (300, 260) give (200, 230).
    const auto c = rect->GetWorldCorners();
    return vec2((c[0] + c[2]) * 0.5f);
}

// Null while there is no GameUI instance, so Drive() checks the result before asking whether the
// stick is pressed.
engine::FloatingJoystick* Joystick() {
    ui::GameUI* screen = ui::GameUI::Instance.get();
    return screen ? screen->Handler.get() : nullptr;
}

}  // namespace

std::string Describe(vec3 p) {
    std::ostringstream s;
    // Three significant digits, not three decimals: 12.3456 prints as 12.3.
    s.precision(3);
    s << "(" << p.x << ", " << p.y << ", " << p.z << ")";
    return s.str();
}

// Reads one leg per token. Bad text records a test failure and returns an empty route, dropping
// the legs already read, so Drive() then has nothing to walk.
Route ParseRoute(const std::string& text) {
    static const std::map<std::string, vec2> kCompass = {
        {"N", kNorth},          {"S", kSouth},          {"E", kEast},
        {"W", kWest},           {"NE", kNorth + kEast}, {"NW", kNorth + kWest},
        {"SE", kSouth + kEast}, {"SW", kSouth + kWest}, {".", kStill}};
    Route route;
    std::istringstream in(text);
    for (std::string token; in >> token;) {
        size_t split = 0;
        vec2 dir{0};
        bool lift = false;
        if (token[0] == '>') {
            float x = 0, z = 0;
            char comma = 0, rest = 0;
            // The fourth conversion is there to catch trailing text: ">2,9" fills three fields and
            // passes, while ">2,9x" fills four and is refused.
            if (std::sscanf(token.c_str() + 1, "%f%c%f%c", &x, &comma, &z, &rest) != 3 || comma != ',') {
                ADD_FAILURE() << "route '" << text << "': bad point in '" << token << "'";
                return {};
            }
            route.push_back(To({x, z}));
            continue;
        }
        if (token[0] == '@') {
            // For "@30:0.5" the colon is at index 3. strtod starts after the @ and must stop
            // exactly there, which refuses text such as "@30x:0.5".
            split = token.find(':');
            char* end = nullptr;
            const double deg = split == std::string::npos ? 0 : std::strtod(token.c_str() + 1, &end);
            if (split == std::string::npos || end != token.c_str() + split) {
                ADD_FAILURE() << "route '" << text << "': bad angle in '" << token << "'";
                return {};
            }
            const double rad = deg * 3.14159265358979 / 180.0;
            // Sine goes to x and cosine to z because angles count from north (+z) toward east
            // (+x): 90 degrees gives (1, 0), which is east.
            dir = vec2(std::sin(rad), std::cos(rad));
            // Steps over the colon, so that split marks the start of the seconds in both branches.
            ++split;
        } else {
            // Everything before the first digit is the name: "NE1.2" splits into "NE" and 1.2. A
            // minus sign would end up in the name, so "N-1" fails as an unknown direction.
            split = token.find_first_of("0123456789");
            const std::string name = token.substr(0, split);
            if (name == "L") {
                lift = true;
            } else if (auto it = kCompass.find(name); it != kCompass.end()) {
                dir = it->second;
            } else {
                ADD_FAILURE() << "route '" << text << "': unknown direction in '" << token << "'";
                return {};
            }
        }
        char* end = nullptr;
        // A token without seconds, such as "N", leaves split past the end. It gets -1 here and is
        // refused below along with negative numbers and trailing text.
        const double seconds = split < token.size() ? std::strtod(token.c_str() + split, &end) : -1;
        if (seconds < 0 || !end || *end) {
            ADD_FAILURE() << "route '" << text << "': bad seconds in '" << token << "'";
            return {};
        }
        route.push_back(lift ? Lift(seconds) : Hold(dir, seconds));
    }
    return route;
}

Game::Game(std::filesystem::path saveFolder) : save_(std::move(saveFolder)) {}

Game::~Game() {
    Shutdown();
}

::testing::AssertionResult Game::Boot(const BootSetup& setup) {
    // The temporary stream is closed at the end of this statement, so the settings are on disk
    // before the program starts.
    std::ofstream(save_ / "sdk-standin.properties", std::ios::trunc) << setup.standin;
    if (setup.agentLevel > 0) {
        // Stored before the program opens the store, as a player's earlier upgrades would be.
        if (engine::Status s = engine::Storage::Open(save_); !s)
            return ::testing::AssertionFailure() << "the save folder's store: " << s.message();
        EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurAgentLevel, setup.agentLevel).ok());
        engine::Storage::Close();
    }
    // The fields are filled in directly, so the checks of the command-line parser are not applied
    // to these values.
    app::Options options;
    options.headless = true;
    options.frames = -1;
    if (const char* shots = std::getenv(kShotsEnv); shots && *shots) {
        // Drawn offscreen, so that Shot can write what a player would see.
        options.headless = false;
        options.screenshot = (std::filesystem::path(shots) / "last.png").string();
        options.frames = 1 << 30;
    }
    options.dataDir = save_.string();
    options.width = setup.width;
    options.height = setup.height;
    options.scene = setup.scene;
    options.contentOverlay = setup.contentOverlay.string();
    options.seed = setup.seed;
    options.level = setup.level;
    // app_ is set before its Boot is tried, so after a failed boot Shutdown() still calls the
    // app's own Shutdown.
    app_ = std::make_unique<app::GameApp>();
    if (engine::Status s = app_->Boot(options); !s)
        return ::testing::AssertionFailure() << "boot failed: " << s.message();
    awaitStartUp();
    return ::testing::AssertionSuccess();
}

void Game::awaitStartUp() {
    // The program asks the SDK to initialise in its first frame and loads the level when the answer
    // arrives from the SDK's thread, after a real delay. On its fixed step the program holds its
    // next frame until that answer is in, so the level loads on the same frame every run, the fixed
    // physics steps fall the same way against the frames and a route replays exactly.
    Frame();
}

void Game::Shutdown() {
    // Makes a second call harmless: a test may shut down by itself, and the destructor calls this
    // again.
    if (!app_) return;
    app_->Shutdown();
    app_.reset();
}

void Game::Shot(const std::string& name) {
    const char* shots = std::getenv(kShotsEnv);
    if (!shots || !*shots || !app_) return;
    const std::string path = (std::filesystem::path(shots) / (name + ".png")).string();
    if (engine::Status s = app_->platform().WriteScreenshot(path); !s)
        ADD_FAILURE() << "screenshot " << path << ": " << s.message();
}

// Needs a booted app, as app_ is used unchecked. Events queued since the last call are dispatched
// in this one.
void Game::Frame() {
    app_->Frame();
    ++frame_;
}

void Game::SettledFrame() {
    // Each call gets its own 60 s of real time, whereas WaitUntil() shares one such limit among
    // all its frames.
    AwaitStandinAnswers(std::chrono::steady_clock::now() + std::chrono::seconds(60));
    Frame();
}

void Game::Frames(int n) {
    for (int i = 0; i < n; ++i) Frame();
}

void Game::Wait(double seconds) {
    Frames(FramesOf(seconds));
}

::testing::AssertionResult Game::WaitUntil(const std::function<bool()>& done, const std::string& what,
                                           double maxSeconds) {
    // The limit counts game time: the default of 10 s is 600 frames, however long they take on the
    // clock.
    const int cap = FramesOf(maxSeconds);
    // The stand-in SDK answers on its own thread after real delays, which a busy machine stretches:
    // before each frame, the answers it has due soon are waited for in real time, so the frames
    // see them at the same point of play whatever the load.
    const auto guard = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    for (int i = 0; i < cap; ++i) {
        // Tested before each frame, so a condition that already holds costs no frame. The check
        // after the loop covers what the last frame brought about.
        if (done()) return ::testing::AssertionSuccess();
        AwaitStandinAnswers(guard);
        Frame();
    }
    if (done()) return ::testing::AssertionSuccess();
    ::testing::AssertionResult r = ::testing::AssertionFailure();
    r << "waited " << maxSeconds << " s (" << cap << " frames) for " << what << "; level '" << LevelName()
      << "'";
    if (HasPlayer()) r << ", player at " << Describe(PlayerPosition()) << " in state " << PlayerState();
    for (const char* s : {"MainUI", "GameUI", "FinishUI", "FailUI"})
        if (IsOpen(s)) r << ", " << s << " open";
    return r;
}

void Game::Press(vec2 at) {
    engine::PointerEvent e;
    e.type = engine::PointerEvent::Type::Down;
    e.pointerId = kPointer;
    e.position = at;
    app_->platform().pointers().Queue(e);
    down_ = true;
    // Kept as the starting point for the delta of the next Move() and as the place where Release()
    // lifts the finger.
    at_ = at;
}

void Game::Move(vec2 to) {
    engine::PointerEvent e;
    e.type = engine::PointerEvent::Type::Drag;
    e.pointerId = kPointer;
    e.position = to;
    // The delta runs from the last queued position, so at_ must be updated after this line and not
    // before.
    e.delta = to - at_;
    app_->platform().pointers().Queue(e);
    at_ = to;
}

void Game::Release() {
    engine::PointerEvent e;
    e.type = engine::PointerEvent::Type::Up;
    e.pointerId = kPointer;
    e.position = at_;
    app_->platform().pointers().Queue(e);
    down_ = false;
}

std::optional<vec2> Game::NodeCentre(const std::string& screen, const std::string& node) const {
    engine::Transform* root = ui::UIManager::Instance().GetUITrans(screen);
    if (!root) return std::nullopt;
    return CentreOf(FindBelow(*root, node));
}

std::optional<vec2> Game::ModuleNodeCentre(const std::string& path) const {
    rewardtasks::MMOModule* module = rewardtasks::MMOModule::Instance();
    return CentreOf(module ? module->transform().Find(path) : nullptr);
}

std::optional<vec2> Game::SceneNodeCentre(const std::string& path) const {
    const size_t slash = path.find('/');
    engine::GameObject* root = engine::FindGameObject(path.substr(0, slash));
    // A path without a slash names the root itself. "SDKDemo/Title" finds the root SDKDemo and
    // then looks up Title below it.
    if (!root || slash == std::string::npos) return CentreOf(root ? &root->transform() : nullptr);
    return CentreOf(root->transform().Find(path.substr(slash + 1)));
}

std::vector<vec2> Game::ControlCentres() const {
    std::vector<vec2> out;
    // Goes by component, not by object, so an object with two listeners adds the same point twice.
    for (engine::Component* c : engine::FindObjectsOfType<engine::Component>()) {
        const bool takesTaps = dynamic_cast<engine::IPointerClickHandler*>(c) ||
                               dynamic_cast<engine::IPointerDownHandler*>(c) ||
                               dynamic_cast<engine::IPointerUpHandler*>(c);
        auto* selectable = dynamic_cast<engine::Selectable*>(c);
        // The interactable test applies to selectables alone; a plain listener is kept as long as
        // its rectangle is switched on.
        if (!takesTaps || (selectable && !selectable->IsInteractable())) continue;
        if (std::optional<vec2> at = CentreOf(&c->transform())) out.push_back(*at);
    }
    return out;
}

void Game::TapAt(vec2 at) {
    Press(at);
    // The press gets a frame of its own, so the game sees the finger down before it sees it go up.
    Frame();
    Release();
    Frame();
}

void Game::Type(const std::string& text) {
    engine::UiSystem* ui = engine::UiSystem::Current();
    if (!ui) {
        ADD_FAILURE() << "typing '" << text << "': no UI system";
        return;
    }
    // Text and key go straight to the event system, not through the pointer queue. The frame
    // afterwards lets the game act on them.
    ui->events().ProcessTextInput(text);
    ui->events().ProcessKey(engine::UiKey::Return);
    Frame();
}

::testing::AssertionResult Game::Tap(const std::string& screen, const std::string& node) {
    // Checked apart from the node lookup, so the failure tells a closed screen from a missing or
    // switched-off node.
    if (!IsOpen(screen))
        return ::testing::AssertionFailure() << "tap " << node << ": " << screen << " is not open";
    std::optional<vec2> at = NodeCentre(screen, node);
    if (!at)
        return ::testing::AssertionFailure()
               << "tap: " << screen << " has no switched-on rectangle named '" << node << "'";
    Press(*at);
    Frame();
    Release();
    Frame();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Game::Drive(const Route& route, const std::function<bool()>& stop) {
    // Does nothing when the finger is already up. The ways out of the route loop go through it, so
    // the next Drive() starts with a fresh press.
    auto lift = [&] {
        if (down_) {
            Release();
            Frame();
        }
    };
    for (size_t leg = 0; leg < route.size(); ++leg) {
        const Leg& l = route[leg];
        if (l.kind == Leg::Kind::Lifted) {
            lift();
        } else if (!down_) {
            Press(kStickOrigin);
            // The press must be dispatched before the joystick can report that it is pressed.
            Frame();
            engine::FloatingJoystick* stick = Joystick();
            if (!stick || !stick->pressed()) {
                lift();
                return ::testing::AssertionFailure()
                       << "leg " << leg << ": the joystick did not take the press at (" << kStickOrigin.x
                       << ", " << kStickOrigin.y << ")";
            }
        }
        if (l.kind == Leg::Kind::ToPoint) {
            bool stopped = false;
            // Only the last point of a run of points is a stop; the ones before it are passed at speed.
            const bool through = leg + 1 < route.size() && route[leg + 1].kind == Leg::Kind::ToPoint;
            ::testing::AssertionResult r = steer(leg, l, through, stop, stopped);
            if (!r || stopped) {
                lift();
                return r;
            }
            continue;
        }
        if (l.kind == Leg::Kind::Held) {
            // Compass diagonals such as NE are (1, 1), so the direction is scaled to length 1
            // first. Zero is kept apart because normalizing it would divide by zero.
            std::optional<vec2> d = StickFor(glm::length(l.dir) > 0 ? glm::normalize(l.dir) : vec2(0));
            if (!d) {
                lift();
                return ::testing::AssertionFailure() << "leg " << leg << ": no player to steer";
            }
            // With kTilt at 150, a deflection of (1, 0) puts the finger at (690, 620).
            Move(kStickOrigin + *d * kTilt);
        }
        // Held and lifted legs both run their time here: "L4" lasts 240 frames. The stop condition
        // is looked at after each of them.
        for (int i = FramesOf(l.seconds); i > 0; --i) {
            Frame();
            if (stop && stop()) {
                lift();
                return ::testing::AssertionSuccess();
            }
        }
    }
    lift();
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult Game::steer(size_t leg, const Leg& l, bool through,
                                       const std::function<bool()>& stop, bool& stopped) {
    // The joystick adds to the body's velocity every physics step (ControllFactor per unit), so the
    // deflection asks for the change from the seen velocity to the wanted one: full speed far off,
    // slowing to a stop within the last metres.
    constexpr float kArrive = 0.35f, kPass = 0.8f;
    constexpr float kSlowFrom = 2.5f;
    game::PlayerController* p = game::PlayerController::Instance.get();
    if (!p) return ::testing::AssertionFailure() << "leg " << leg << ": no player to steer";
    // Both values are copied, so p is not used once frames start to run and the player may go
    // away. The lower bound keeps the division by perStep below from hitting zero.
    const float maxSpeed = p->MaxSpeed, perStep = std::max(p->ControllFactor, 1e-3f);
    vec2 last(PlayerPosition().x, PlayerPosition().z);
    // Speed is not read from the body but worked out from positions, so the first frame assumes a
    // player at rest.
    vec2 velocity(0);
    for (int i = FramesOf(l.seconds); i > 0; --i) {
        const vec3 at3 = PlayerPosition();
        const vec2 at(at3.x, at3.z);
        const vec2 to = l.target - at;
        const float dist = glm::length(to);
        // A final point also asks for a speed under 1.5, or the player would slide on past it. On
        // arrival the finger stays down with its last deflection until the next leg or the closing
        // lift in Drive().
        if (through ? dist < kPass : dist < kArrive && glm::length(velocity) < 1.5f)
            return ::testing::AssertionSuccess();
        // Scales the wanted speed by distance: 1.25 m from a final point gives 0.5, half speed,
        // and from 2.5 m outward it is full speed.
        const float ease = through ? 1.0f : std::min(1.0f, dist / kSlowFrom);
        const vec2 want = dist > 1e-4f ? to / dist * maxSpeed * ease : vec2(0);
        // If 4 is wanted, 3 is seen and a step adds 0.5, this asks for a length of 2, which
        // StickFor() cuts to full tilt.
        std::optional<vec2> d = StickFor((want - velocity) / perStep);
        if (!d) return ::testing::AssertionFailure() << "leg " << leg << ": the player is gone";
        Move(kStickOrigin + *d * kTilt);
        Frame();
        if (stop && stop()) {
            stopped = true;
            return ::testing::AssertionSuccess();
        }
        const vec3 now3 = PlayerPosition();
        // The move over one frame divided by the frame time: 0.05 m in 1/60 s is 3 m/s.
        velocity = (vec2(now3.x, now3.z) - last) / static_cast<float>(kFrame);
        last = vec2(now3.x, now3.z);
    }
    return ::testing::AssertionFailure()
           << "leg " << leg << ": did not reach (" << l.target.x << ", " << l.target.y << ") in " << l.seconds
           << " s; the player is at " << Describe(PlayerPosition());
}

std::optional<vec2> Game::StickFor(vec2 floor) const {
    // Returns before the player is looked up, so holding still works even without one.
    if (glm::length(floor) < 1e-6f) return vec2(0);
    game::PlayerController* p = game::PlayerController::Instance.get();
    if (!p) return std::nullopt;
    // Walking direction = Right * x + Forward * y on the floor; solve for the deflection (x, y).
    const glm::mat2 axes(vec2(p->Right.x, p->Right.z), vec2(p->Forward.x, p->Forward.z));
    // The axes cannot be inverted if they are parallel or vanish on the floor, and that gives
    // nothing, just like a missing player.
    if (std::abs(glm::determinant(axes)) < 1e-6f) return std::nullopt;
    const vec2 d = glm::inverse(axes) * floor;
    // Keeps the direction and caps the strength: (3, 4) has length 5 and becomes (0.6, 0.8), while
    // (0.3, 0.4) stays as it is.
    return glm::length(d) > 1.0f ? glm::normalize(d) : d;
}

bool Game::IsOpen(const std::string& screen) const {
    return ui::UIManager::Instance().IsUIOpened(screen);
}

std::string Game::LevelName() const {
    game::GameManager* gm = game::GameManager::Instance.get();
    return gm && gm->mCurLevel ? gm->mCurLevel->name() : std::string();
}

bool Game::HasPlayer() const {
    return game::PlayerController::Instance.get() != nullptr;
}

vec3 Game::PlayerPosition() const {
    game::PlayerController* p = game::PlayerController::Instance.get();
    // The origin stands for no player, and a real player could be there too, so HasPlayer() is
    // what tells the two apart.
    return p ? p->transform().position() : vec3(0);
}

int Game::PlayerState() const {
    game::PlayerController* p = game::PlayerController::Instance.get();
    return p ? static_cast<int>(p->CurState) : -1;
}

bool Game::PlayerDead() const {
    return PlayerState() == static_cast<int>(game::PlayerController::State::Dead);
}

bool Game::PlayerWon() const {
    return PlayerState() == static_cast<int>(game::PlayerController::State::Win);
}

int Game::Pref(const char* key, int fallback) const {
    return engine::PlayerPrefs::GetInt(key, fallback);
}

std::vector<nlohmann::json> Game::Journal(const std::string& method) const {
    std::vector<nlohmann::json> out;
    std::ifstream in(save_ / "sdk-events.jsonl");
    for (std::string line; std::getline(in, line);) {
        // With exceptions turned off, a line that is not valid JSON comes back as discarded and is
        // skipped. A missing file gives no lines and so an empty list.
        auto j = nlohmann::json::parse(line, nullptr, false);
        if (!j.is_discarded() && j.value("method", "") == method) out.push_back(std::move(j));
    }
    return out;
}

std::vector<std::string> Game::LevelEnds() const {
    std::vector<std::string> out;
    for (const auto& j : Journal("levelEnd")) {
        const auto& a = j["args"];
        if (a.size() < 2) continue;
        // A string level is taken raw because dump() would keep its quotes: both ["3", 0] and [3,
        // 0] become "3:0".
        out.push_back((a[0].is_string() ? a[0].get<std::string>() : a[0].dump()) + ":" + a[1].dump());
    }
    return out;
}

std::vector<int> Game::LevelStarts() const {
    std::vector<int> out;
    for (const auto& j : Journal("levelStart")) {
        const auto& a = j["args"];
        if (a.empty()) continue;
        // The level may be journaled as text or as a number; "3" and 3 both give 3.
        out.push_back(a[0].is_string() ? std::atoi(a[0].get<std::string>().c_str()) : a[0].get<int>());
    }
    return out;
}

}  // namespace e2e
