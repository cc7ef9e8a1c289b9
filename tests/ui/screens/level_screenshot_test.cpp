// Every shipped level drawn by the offscreen driver at the usual phone shape: its main screen in the
// wide pose, and the in-level view once the start-of-level move has brought the camera down. Each is
// held against a committed reference image, so that a change that breaks a level's look fails here
// with a diff image beside the drawn one.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "app/world.h"
#include "engine/input/pointer_router.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/clock.h"
#include "game/level_controller.h"
#include "game/prefs_keys.h"
#include "tests/support/reference_image.h"
#include "tests/support/shipped_levels.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"
#include "ui/screens/ui_manager.h"

namespace {

class LevelScreenshot : public ::testing::TestWithParam<int> {};

TEST_P(LevelScreenshot, MainScreenAndInLevelViewMatchTheirReferences) {
    const int level = GetParam();
    const glm::ivec2 logical{1080, 1920};
    const std::string name = "Level" + std::to_string(level);
    test::TempFolder save;
    const std::filesystem::path out = std::filesystem::path(test::TestOutputFolder()) / "levels";
    std::filesystem::create_directories(out);
    app::WorldOptions o;
    o.display = app::WorldOptions::Display::Offscreen;
    o.logicalSize = logical;
    std::unique_ptr<app::World> world = test::MakeWorld(std::move(o), save.path());
    EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurLevel, level).ok());
    engine::Engine& engine = world->engine();
    engine::Platform* platform = world->platform();
    engine::ManualClock* clock = world->manualClock();
    ASSERT_TRUE(engine.LoadSceneNow("Main"));
    auto frames = [&](int n) {
        for (int i = 0; i < n; ++i) {
            clock->Advance(1.0 / 30);
            engine.Frame();
            platform->renderSystem().EndFrame();
        }
    };
    auto shoot = [&](const std::string& view) {
        test::RgbaImage image;
        image.rgba = platform->renderer().ReadScreen(image.size);
        EXPECT_EQ(image.size, logical);
        EXPECT_TRUE(test::WritePng((out / (name + "-" + view + ".png")).string(), image));
        EXPECT_TRUE(test::MatchesReference(image, "levels/" + name + "-" + view)) << view;
    };
    frames(8);
    ASSERT_TRUE(ui::UIManager::Instance().IsUIOpened("MainUI"));
    ASSERT_TRUE(game::LevelController::Instance);
    ASSERT_EQ(game::LevelController::Instance->gameObject().name(), name);
    shoot("main");

    // A tap starts play; the camera then comes down to the playing offset in half a second.
    engine::PointerRouter& pointers = platform->pointers();
    pointers.Queue({engine::PointerEvent::Type::Down, 1, {540, 700}, {}});
    frames(1);
    pointers.Queue({engine::PointerEvent::Type::Up, 1, {540, 700}, {}});
    frames(30);
    ASSERT_TRUE(game::LevelController::Instance->IsGameStart);
    shoot("play");
}

INSTANTIATE_TEST_SUITE_P(Shipped, LevelScreenshot, ::testing::Range(1, test::ShippedLevelCount() + 1),
                         [](const ::testing::TestParamInfo<int>& p) {
                             return "Level" + std::to_string(p.param);
                         });

}  // namespace
