#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>
#include "app/registration.h"
#include "app/world.h"

#include "engine/anim/animation.h"
#include "engine/audio/audio_system.h"
#include "engine/nav/nav_mesh_surface.h"
#include "engine/nav/register_nav_components.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/register_physics_components.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/render_components.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/storage/storage.h"
#include "game/base_enemy.h"
#include "game/color_change_obj.h"
#include "game/color_change_obj_crawl.h"
#include "game/game_layers.h"
#include "game/gameplay_registration.h"
#include "game/hiding_obj.h"
#include "game/level_controller.h"
#include "game/player_controller.h"
#include "game/register_game_components.h"
#include "game/spy_cam.h"
#include "game/ui_bridge.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_content.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

namespace gameplay_test {

// Records what the gameplay asks of the screens.
class RecordingUi : public game::UiBridge {
  public:
    // Holds the calls in the order they arrive, as exact texts such as "Open FailUI", so tests can
    // check order as well as number.
    std::vector<std::string> calls;
    void Open(const std::string& n) override { calls.push_back("Open " + n); }
    // Gameplay code that asks is told that no screen is open, even after an Open call was
    // recorded.
    bool IsUIOpened(const std::string&) override { return false; }
    void SetEnemyNum(int) override {}
    void ClearLevelHud() override {}
    void OnGameStart() override {}
    void Close(const std::string& n) override { calls.push_back("Close " + n); }
    void SetGameUIActive(bool a) override { calls.push_back(a ? "GameUI on" : "GameUI off"); }
    void OnWeaponUsed(game::WeaponType w) override {
        // Records first and reacts second, so calls made by the reaction stand after this entry.
        // The reaction runs inside the gameplay's own call.
        calls.push_back("WeaponUsed " + std::to_string(int(w)));
        if (onWeaponUsed) onWeaponUsed(w);
    }
    std::function<void(game::WeaponType)> onWeaponUsed;  // the screen's reaction, when a test needs one
    void KillEnemy() override { calls.push_back("KillEnemy"); }
    void HostageDead() override { calls.push_back("HostageDead"); }
    // Kept apart from the texts so that the values can be compared with a tolerance.
    void UpdatePlayerHud(float f) override { playerHud.push_back(f); }
    void AddEnemyQuestionMarkEmoji(engine::GameObject&) override { calls.push_back("?"); }
    void AddEnemyExclamationMarkEmoji(engine::GameObject&) override { calls.push_back("!"); }
    void PlayScaleAnim(engine::GameObject& g) override { calls.push_back("ScaleAnim " + g.name()); }
    int Count(const std::string& c) const {
        int n = 0;
        // Adds 1 for an exact match of the whole text, so "Open" alone finds nothing.
        for (const auto& s : calls) n += s == c;
        return n;
    }
    std::vector<float> playerHud;
};

// A headless world with the real physics, navigation, animation and render bookkeeping, the shipped
// templates and a scratch content root for small levels, searched first.
class GameplayFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        app::WorldOptions o;
        o.ui = false;
        // The order decides: a scratch file is found before a shipped one of the same path.
        o.contentRoots = {scratch_.path(), test::ShippedContent()};
        world_ = test::MakeWorld(std::move(o), data_.path());
        engine_ = &world_->engine();
        clock_ = world_->manualClock();
        physics_ = world_->physics();
        content_ = scratch_.path();
        // The bridge holds the address of ui_, which therefore has to outlive the gameplay that
        // calls it.
        game::UiBridge::Install(&ui_);
    }
    // Destroys the world while the recorder and the folders still exist. Raw pointers to its
    // objects, engine_ and clock_ among them, are dead from here on.
    void TearDown() override { world_.reset(); }

    // Advances the clock by dt and runs one frame, n times.
    void Step(int n = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) world_->Step(dt);
    }
    void WriteContent(const std::string& path, const std::string& text) { scratch_.Write(path, text); }
    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return engine_->scene(); }

    // A level root with a LevelController and a floor, started unless told otherwise.
    engine::GameObject* MakeLevel(bool started = true, game::LevelController::LevelType type =
                                                           game::LevelController::LevelType::Normal) {
        // The floor is 1 m thick with its centre at y -0.5, so its top lies at y 0. It reaches 30
        // m each way from the middle.
        WriteContent("fixture/Level.json", R"({"name":"Level","components":[{"type":"LevelController"},
            {"type":"NavMeshSurface"}],
            "children":[{"name":"Floor","position":[0,-0.5,0],"components":[{"type":"BoxCollider","size":[60,1,60]}]}]})");
        engine::GameObject* level = Spawn("fixture/Level");
        if (auto* lc = level->GetComponent<game::LevelController>()) {
            // Set right after spawning, before the test runs a frame.
            lc->IsGameStart = started;
            lc->type = type;
        }
        return level;
    }
    // The path has no .json ending, unlike the one given to WriteContent, and yaw is in degrees.
    // Failures are reported with EXPECT and a null return, because the fatal checks work only in
    // functions that return nothing.
    engine::GameObject* Spawn(const std::string& path, engine::vec3 pos = engine::vec3(0), float yaw = 0,
                              engine::GameObject* parent = nullptr) {
        const engine::Template* t = engine::Resources::Load(path);
        EXPECT_NE(t, nullptr) << path;
        if (!t) return nullptr;
        engine::GameObject* go = engine::Instantiate(*t, pos, engine::math::Euler({0, yaw, 0}),
                                                     parent ? &parent->transform() : nullptr);
        EXPECT_NE(go, nullptr) << path;
        return go;
    }
    game::PlayerController* SpawnPlayer(engine::vec3 pos = engine::vec3(0, 0.05f, 0)) {
        engine::GameObject* go = Spawn("players/SkinsA/Player_DefaultSkin", pos);
        // Null when the template or its component is missing, so callers check the result before
        // use.
        return go ? go->GetComponent<game::PlayerController>() : nullptr;
    }
    // T must be a component on the named template, or the result is null even though the object
    // was spawned.
    template <class T>
    T* SpawnGuard(const std::string& kind, engine::vec3 pos, float yaw = 0) {
        engine::GameObject* go = Spawn("Guards/" + kind, pos, yaw);
        return go ? go->GetComponent<T>() : nullptr;
    }
    engine::GameObject* Wall(engine::vec3 center, engine::vec3 size, const char* layer = "Wall") {
        // Counts across all tests in the process, so each wall gets a file of its own and cannot
        // pick up the size or layer of an earlier one.
        static int n = 0;
        std::string path = "fixture/Wall" + std::to_string(n++);
        WriteContent(path + ".json", std::string(R"({"name":"Wall","layer":")") + layer +
                                         R"(","components":[{"type":"BoxCollider","size":[)" +
                                         std::to_string(size.x) + "," + std::to_string(size.y) + "," +
                                         std::to_string(size.z) + "]}]}");
        // The position is the box's centre: a wall 2.5 m high needs y 1.25 to stand on the floor.
        return Spawn(path, center);
    }
    // Whether the level's nav mesh exists, so that agents walk.
    static bool NavReady() {
        engine::NavMeshSurface* s = engine::NavMeshSurface::Active();
        // False both when no surface is active and when the active one has no mesh yet.
        return s && s->navMesh();
    }
    // Rounds to the nearest whole frame at 60 per second: 0.06 s gives 3.6 + 0.5, cut to 4 frames.
    void Seconds(double s) { Step(static_cast<int>(s * 60.0 + 0.5)); }

    // Declared before world_, so it is also destroyed after it, members being destroyed in reverse
    // order.
    RecordingUi ui_;
    testing_support::ScratchContent scratch_;
    test::TempFolder data_;
    std::unique_ptr<app::World> world_;
    engine::Engine* engine_ = nullptr;
    engine::ManualClock* clock_ = nullptr;
    engine::PhysicsWorld* physics_ = nullptr;
    std::filesystem::path content_;
};

}  // namespace gameplay_test
