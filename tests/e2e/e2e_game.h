#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"

namespace app {
class GameApp;
}

namespace e2e {

using engine::vec2;
using engine::vec3;

// Directions on the level's floor, (x, z) in world metres: north is +z, east is +x. Routes are
// planned on the level's map; the drive turns each into the joystick deflection that walks the player
// that way (through the player's own axes of the joystick), so a route reads like the map it crosses.
inline constexpr vec2 kNorth{0, 1};
inline constexpr vec2 kSouth{0, -1};
inline constexpr vec2 kEast{1, 0};
inline constexpr vec2 kWest{-1, 0};
inline constexpr vec2 kStill{0, 0};

// One leg of a joystick route, in one of three kinds:
// - held: the finger held so that the player walks along `dir` on the floor (zero: held still) for
//   `seconds` of game time;
// - lifted: the finger off for `seconds`; the next held leg presses again;
// - to a point: the finger steers the player to `target` (x, z) on the floor, as a player watching the
//   screen would, easing off near it; the leg fails after `seconds` without arriving.
struct Leg {
    enum class Kind { Held, Lifted, ToPoint };
    Kind kind = Kind::Held;
    vec2 dir{0};
    double seconds = 0;
    vec2 target{0};
};
using Route = std::vector<Leg>;
inline Leg Hold(vec2 dir, double seconds) {
    return {Leg::Kind::Held, dir, seconds, {}};
}
inline Leg Lift(double seconds) {
    return {Leg::Kind::Lifted, {}, seconds, {}};
}
inline Leg To(vec2 target, double maxSeconds = 6) {
    return {Leg::Kind::ToPoint, {}, maxSeconds, target};
}

// A route in short: legs separated by spaces. A held leg is a direction and seconds, the direction one
// of the compass points N, NE, E, SE, S, SW, W, NW, "@deg" (degrees from north toward east, then a
// colon) or "." (held still); "L" and seconds lifts the finger; ">x,z" walks to that point:
// "N1.2 @30:0.5 .1 L0.5 >-3.5,17.5 >0,24.5". Bad text fails the test that uses it, naming the token.
Route ParseRoute(const std::string& text);

// What is stored and scripted before a boot.
struct BootSetup {
    uint64_t seed = 1;
    int agentLevel = 1;  // CurAgentLevel; 0 leaves the stored value alone
    int level = 0;       // --level; 0 starts at the stored level
    // The stand-in native SDK's settings file; adverts answer after a short real delay.
    std::string standin = "advert.delay.ms=30\n";
    int width = 1080, height = 1920;  // --resolution
    std::string scene = "Main";       // --scene
    // A folder of content files that take the place of the shipped ones of the same path.
    std::filesystem::path contentOverlay = {};
};

// The real program (app::GameApp) run headless on one save folder, driven by pointer events alone:
// presses, drags and releases are queued into the platform's pointer router in logical pixels and
// reach the UI event system and then the floating joystick as a finger's would. Game time is the
// program's own fixed 1/60 s a frame; waits that depend on the SDK's threads also let real time pass.
class Game {
  public:
    static constexpr int kPointer = 1;  // the first touch
    // Where routes put the finger down: the screen's lower middle, clear of the main screen's
    // buttons and of the weapon bar.
    static constexpr vec2 kStickOrigin{540, 620};
    static constexpr float kTilt = 150;  // the joystick's radius: a unit direction is full tilt

    explicit Game(std::filesystem::path saveFolder);
    ~Game();
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    ::testing::AssertionResult Boot(const BootSetup& setup = {});
    void Shutdown();
    app::GameApp& app() { return *app_; }

    // With $SHADOWSTEP_E2E_SHOTS set to a folder, the game draws offscreen and Shot writes the
    // current frame there as NAME.png; otherwise it does nothing. For looking at a route.
    static constexpr const char* kShotsEnv = "SHADOWSTEP_E2E_SHOTS";
    void Shot(const std::string& name);

    void Frame();
    // One frame once the answers the stand-in SDK has due soon are in (waited for in real time), so
    // that they reach play at the same frame whatever the machine's load.
    void SettledFrame();
    void Frames(int n);
    void Wait(double seconds);
    // Frames until `done` holds, at most `maxSeconds` of game time; the failure names `what`.
    ::testing::AssertionResult WaitUntil(const std::function<bool()>& done, const std::string& what,
                                         double maxSeconds = 10);

    // A finger on the screen, one event per call; the router dispatches it in the next frame.
    void Press(vec2 at);
    void Move(vec2 to);
    void Release();
    bool fingerDown() const { return down_; }
    // A press and release at the middle of the named node of an open screen (searched by name below
    // the screen's root). Fails when the screen is not open or the node is missing or switched off.
    ::testing::AssertionResult Tap(const std::string& screen, const std::string& node);
    // The screen rectangle of that node: its middle, or nothing.
    std::optional<vec2> NodeCentre(const std::string& screen, const std::string& node) const;
    // The middle of a switched-on rectangle of the reward-task module, by its path below the module's
    // root ("MMOUIMain/Profile/Edit"), or nothing.
    std::optional<vec2> ModuleNodeCentre(const std::string& path) const;
    // The same for an object of the scene, by its path from a root of the scene ("SDKDemo/Title").
    std::optional<vec2> SceneNodeCentre(const std::string& path) const;
    // The middles of every switched-on rectangle of the scene that takes taps (an interactable button
    // or toggle, a click or press listener): the open screens', the reward-task module's and any
    // other, topmost or not.
    std::vector<vec2> ControlCentres() const;
    // A press and release at a point of the screen.
    void TapAt(vec2 at);
    // Text typed on the keyboard into the selected input, then Return.
    void Type(const std::string& text);

    // Runs a route from kStickOrigin. Stops early, with the finger lifted, once `stop` holds.
    // Fails if the joystick did not take a press of the route, or there is no player to steer.
    ::testing::AssertionResult Drive(const Route& route, const std::function<bool()>& stop = {});

    // The joystick deflection (screen direction, y up, length at most 1) that pushes the player along
    // `floor` (x, z) with the strength of its length (1 and over: full tilt).
    std::optional<vec2> StickFor(vec2 floor) const;

    // The running game.
    bool IsOpen(const std::string& screen) const;
    std::string LevelName() const;  // the level object's name, or empty
    bool HasPlayer() const;
    vec3 PlayerPosition() const;
    int PlayerState() const;  // PlayerController::State as an int, -1 without a player
    bool PlayerDead() const;
    bool PlayerWon() const;

    // Stored settings, read on the program's open store.
    int Pref(const char* key, int fallback = 0) const;
    // The stand-in SDK's journal in the save folder: every call of `method`, oldest first.
    std::vector<nlohmann::json> Journal(const std::string& method) const;
    // Level-end reports as "level:result" (0 passed, 1 failed, 2 retried).
    std::vector<std::string> LevelEnds() const;
    std::vector<int> LevelStarts() const;

    const std::filesystem::path& saveFolder() const { return save_; }

  private:
    std::filesystem::path save_;
    std::unique_ptr<app::GameApp> app_;
    void awaitStartUp();
    ::testing::AssertionResult steer(size_t leg, const Leg& l, bool through,
                                     const std::function<bool()>& stop, bool& stopped);
    bool down_ = false;
    vec2 at_{0};
    long frame_ = 0;
};

// Lets the string of a route's progress appear in failure messages.
std::string Describe(vec3 p);

}  // namespace e2e
