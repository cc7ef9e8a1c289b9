#include <gtest/gtest.h>

#include <filesystem>

#include "app/game_app.h"
#include "engine/input/floating_joystick.h"
#include "engine/platform/platform.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/toggle.h"
#include "game/hiding_obj.h"
#include "game/level_controller.h"
#include "game/player_controller.h"
#include "tests/support/temp_folder.h"
#include "ui/screens/game_ui.h"

namespace {

// The in-level screen during play, drawn by the offscreen driver: the weapon bar at the bottom centre
// and the counters at the top right show in the pixels of their anchored rectangles.
TEST(PlayScreenshot, TheHudShowsTheWeaponBarAndCountersAtTheirPlaces) {
    test::TempFolder save;
    app::Options o;
    o.dataDir = save.path().string();
    o.screenshot = (std::filesystem::temp_directory_path() / "shadowstep_play.png").string();
    o.frames = 1000000;
    app::GameApp game;
    ASSERT_TRUE(game.Boot(o).ok());
    for (int i = 0; i < 600 && !(ui::GameUI::Instance && game::LevelController::Instance); ++i) game.Frame();
    ui::GameUI* screen = ui::GameUI::Instance.get();
    ASSERT_TRUE(screen);
    // The screen hooks the joystick up on its first frame.
    game.Frame();
    game::LevelController::Instance->KnifeNum = 3;
    engine::PointerRouter& pointers = game.platform().pointers();
    pointers.Queue({engine::PointerEvent::Type::Down, 1, {540, 700}, {}});
    game.Frame();
    pointers.Queue({engine::PointerEvent::Type::Up, 1, {540, 700}, {}});
    for (int i = 0; i < 30; ++i) game.Frame();
    ASSERT_TRUE(game::LevelController::Instance->IsGameStart);
    ASSERT_TRUE(screen->WeaponRoot->activeInHierarchy());

    glm::ivec2 size{0};
    std::vector<uint8_t> pixels = game.platform().renderer().ReadScreen(size);
    ASSERT_EQ(size, glm::ivec2(1080, 1920));
    ASSERT_TRUE(game.platform().WriteScreenshot(o.screenshot));
    auto pixel = [&](engine::vec3 at) {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        const uint8_t* p = &pixels[(static_cast<size_t>(size.y - 1 - y) * size.x + x) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    auto centre = [](engine::Transform& t) {
        auto c = static_cast<engine::RectTransform&>(t).GetWorldCorners();
        return (c[0] + c[2]) * 0.5f;
    };
    // The knife entry's ammunition badge is orange, its face a dark slate.
    engine::Transform& knife = screen->KnifeToggle->transform();
    const engine::vec3 knifeAt = centre(knife);
    // Only the knife is unlocked at the start, so the bar centres it.
    EXPECT_NEAR(knifeAt.x, 540, 1.0f);
    EXPECT_LT(knifeAt.y, 400.0f) << "the weapon bar sits at the bottom";
    const glm::ivec3 badge = pixel(centre(*knife.Find(ui::GameUI::kAmmoBadgeChild)) + engine::vec3(0, 30, 0));
    EXPECT_GT(badge.r, 200);
    EXPECT_LT(badge.b, 90);
    const glm::ivec3 selected = pixel(centre(knife) + engine::vec3(0, 95, 0));
    EXPECT_GT(selected.r, 200) << "the chosen knife shows its golden ring";
    EXPECT_GT(selected.g, 150);
    // The coin counter at the top right: its coin icon is gold.
    engine::Transform* coin = screen->transform().Find(ui::GameUI::kCoinIconChild);
    ASSERT_TRUE(coin);
    const engine::vec3 coinAt = centre(*coin);
    EXPECT_GT(coinAt.x, 800.0f);
    EXPECT_GT(coinAt.y, 1750.0f);
    const glm::ivec3 gold = pixel(coinAt + engine::vec3(0, 30, 0));
    EXPECT_GT(gold.r, 200);
    EXPECT_GT(gold.g, 150);
    EXPECT_LT(gold.b, 120);
    game.Shutdown();
}

// The player inside a cover, drawn: the cover shows the hiding player's colour. The same spot is drawn
// twice from the same pose, once for a red player and once for a blue one; the cover's pixels follow.
TEST(PlayScreenshot, ACoverShowsTheHidingPlayersColour) {
    test::TempFolder save;
    app::Options o;
    o.dataDir = save.path().string();
    o.screenshot = (std::filesystem::temp_directory_path() / "shadowstep_cover.png").string();
    o.frames = 1000000;
    o.level = 1;
    app::GameApp game;
    ASSERT_TRUE(game.Boot(o).ok());
    for (int i = 0; i < 600 && !(ui::GameUI::Instance && game::LevelController::Instance); ++i) game.Frame();
    ASSERT_TRUE(ui::GameUI::Instance);
    game.Frame();
    engine::PointerRouter& pointers = game.platform().pointers();
    pointers.Queue({engine::PointerEvent::Type::Down, 1, {540, 700}, {}});
    game.Frame();
    pointers.Queue({engine::PointerEvent::Type::Up, 1, {540, 700}, {}});
    for (int i = 0; i < 60; ++i) game.Frame();
    game::PlayerController* player = game::PlayerController::Instance.get();
    engine::Transform* cover = game::LevelController::Instance->transform().Find("Cover1");
    ASSERT_TRUE(player && cover);
    auto* spot = cover->gameObject().GetComponent<game::HidingObj>();
    ASSERT_TRUE(spot);
    engine::Transform* crate = cover->Find("Crate");
    ASSERT_TRUE(crate);
    const engine::vec3 inside = cover->position() + engine::vec3(0, 0.05f, 0);
    const engine::vec3 outside = inside + engine::vec3(3, 0, -3);

    // Hides a player of colour `c` in the cover and reads the crate's pixel once the fade is done.
    auto hideAs = [&](engine::Color c) {
        player->transform().SetPosition(outside);
        for (int i = 0; i < 120; ++i) game.Frame();  // the cover fades back
        player->OringinColor = c;
        player->transform().SetPosition(inside);
        for (int i = 0; i < 120; ++i) game.Frame();
        EXPECT_EQ(player->CurState, game::PlayerController::State::Hiding);
        EXPECT_EQ(spot->CurState, game::HidingObj::State::None) << "the fade has not ended";
        glm::ivec2 size{0};
        std::vector<uint8_t> pixels = game.platform().renderer().ReadScreen(size);
        const engine::vec3 at =
            engine::Camera::main()->WorldToScreenPoint(crate->position() + engine::vec3(0, 0.4f, 0));
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        EXPECT_TRUE(x >= 0 && x < size.x && y >= 0 && y < size.y) << "the cover is off screen";
        const uint8_t* p = &pixels[(static_cast<size_t>(size.y - 1 - y) * size.x + x) * 4];
        return glm::ivec3(p[0], p[1], p[2]);
    };
    const glm::ivec3 blue = hideAs({0.1f, 0.2f, 0.9f, 1});
    const glm::ivec3 red = hideAs({0.9f, 0.15f, 0.1f, 1});
    ASSERT_TRUE(game.platform().WriteScreenshot(o.screenshot));
    EXPECT_GT((red.r - red.b) - (blue.r - blue.b), 60)
        << "red " << red.r << "," << red.g << "," << red.b << " blue " << blue.r << "," << blue.g << ","
        << blue.b;
    game.Shutdown();
}

}  // namespace
