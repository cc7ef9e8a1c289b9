// Draws each screen around a level over the fifth level with the offscreen driver, at the usual phone
// shape and at a tall one, and holds what shows against known colours and committed reference
// images; every control a screen offers must lie on the screen and be the first thing a tap at its
// centre reaches.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "app/world.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/storage/player_prefs.h"
#include "engine/time/clock.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/execute_events.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/selectable.h"
#include "engine/ui/ui_system.h"
#include "game/prefs_keys.h"
#include "tests/support/reference_image.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"
#include "ui/screens/ui_manager.h"

namespace {

// A point of a node's rectangle, as fractions of its width and height from its bottom-left corner,
// must show `colour` within `tolerance` per channel.
struct ColourAt {
    // A path below the screen's root, with slashes between child names, as Transform::Find takes
    // it.
    const char* node;
    glm::vec2 at;
    glm::ivec3 colour;
    // Bounds the largest difference of a single channel, not the sum of the three.
    int tolerance = 28;
};
// At least `share` of a text node's rectangle shows the text's colour: the glyphs are drawn.
struct TextShows {
    const char* node;
    glm::ivec3 colour;
    // Low because glyph strokes cover little of their rectangle and their soft edges do not count
    // as the text's colour.
    double share = 0.02;
};
// The shots share one world and run in order, so each `open` starts from the screens and coins
// that the previous shot left. Moving or removing one changes what the next must close or restore.
struct Shot {
    // Also names the drawn PNG, so it has to be unique even where two shots show the same screen.
    const char* name;    // of the reference image
    const char* screen;  // the screen on top
    std::function<void(ui::UIManager&)> open;
    // In seconds of game time, long enough for the opening animation to end before the picture is
    // taken.
    double settle;
    std::vector<ColourAt> colours;  // the panel and the main button
    std::vector<TextShows> texts;
};

// Splits 0xRRGGBB into channels from 0 to 255: 0x3CC46B becomes (60, 196, 107).
glm::ivec3 Hex(unsigned rgb) {
    return {static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF),
            static_cast<int>(rgb & 0xFF)};
}

// The cast is unchecked, so pass only nodes that carry a RectTransform. Corner 0 is the bottom
// left and corner 2 the top right.
std::array<engine::vec3, 4> Corners(engine::Transform& t) {
    return static_cast<engine::RectTransform&>(t).GetWorldCorners();
}

// The parameter is the logical screen size in which the whole run is laid out and drawn.
class ScreensScreenshot : public ::testing::TestWithParam<glm::ivec2> {};

TEST_P(ScreensScreenshot, EveryScreenShowsItsPanelButtonsAndTextOverTheLevel) {
    const glm::ivec2 logical = GetParam();
    const glm::vec2 logicalF(logical);
    const std::string resolution = std::to_string(logical.x) + "x" + std::to_string(logical.y);
    test::TempFolder save;
    // One folder for each resolution, so that the runs do not overwrite each other's pictures.
    const std::filesystem::path out =
        std::filesystem::path(test::TestOutputFolder()) / ("screens-" + resolution);
    std::filesystem::create_directories(out);
    app::WorldOptions o;
    o.display = app::WorldOptions::Display::Offscreen;
    o.logicalSize = logical;
    std::unique_ptr<app::World> world = test::MakeWorld(std::move(o), save.path());
    // Stored before the scene loads so that it starts from them. Fixed coins, gems, pending skin
    // and skin progress keep the drawn numbers equal to those in the reference images.
    EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurLevel, 5).ok());
    EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurGold, 1260).ok());
    EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurGem, 340).ok());
    EXPECT_TRUE(engine::PlayerPrefs::SetString(game::prefs::kGetSkin, "Ninja").ok());
    EXPECT_TRUE(engine::PlayerPrefs::SetFloat(game::prefs::kCurSkinProgress, 0.4f).ok());
    engine::Engine& engine = world->engine();
    engine::Platform* platform = world->platform();
    engine::ManualClock* c = world->manualClock();
    engine::UiSystem* uiSystem = world->ui();
    {
        ASSERT_TRUE(engine.LoadSceneNow("Main"));
        // The manual clock moves only here, so each run draws the same moments whatever the
        // machine's speed. A frame needs all three steps: time, the engine's update, then the end
        // of the drawn frame.
        auto frames = [&](int n, double dt = 1.0 / 30) {
            for (int i = 0; i < n; ++i) {
                c->Advance(dt);
                engine.Frame();
                platform->renderSystem().EndFrame();
            }
        };
        frames(5);
        ui::UIManager& m = ui::UIManager::Instance();
        ASSERT_TRUE(m.IsUIOpened("MainUI"));

        // MainUI stays open beneath the settings and skin screens and is closed only before
        // FailUI, so the references of those shots include it wherever it shows through.
        const std::vector<Shot> shots = {
            {"MainUI",
             "MainUI",
             [](ui::UIManager&) {},
             0.2,
             {{"Coins/Bg", {0.5f, 0.88f}, Hex(0x1E2638)},
              {"AgentUpgradeBtn", {0.93f, 0.5f}, Hex(0x3CC46B)},
              {"AgentUpgradeBtn/Cost/CoinIcon", {0.5f, 0.5f}, Hex(0xFFC83A), 60}},
             {{"TapToPlay", Hex(0xFFFFFF)},
              {"AgentUpgradeBtn/Weapon/NextUnlockLevel/Caption", Hex(0xFFFFFF)}}},
            // Coins short of the upgrade: the orange advert face with its play mark and no coin.
            {"MainUIAdvert",
             "MainUI",
             [](ui::UIManager& m) {
                 // Writes the stored balance directly, and the refresh then makes the open screen
                 // read it.
                 EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurGold, 0).ok());
                 m.Refresh("MainUI");
             },
             0.2,
             {{"AgentUpgradeBtn", {0.93f, 0.5f}, Hex(0xFF9A2E)},
              {"AgentUpgradeBtn/Cost/playIcon", {0.4f, 0.5f}, Hex(0xFFFFFF)}},
             {{"AgentUpgradeBtn/Cost/AgentCost", Hex(0xFFFFFF)}}},
            {"SettingUI",
             "SettingUI",
             [](ui::UIManager& m) {
                 // Restores the coins that the advert shot set to zero.
                 EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurGold, 1260).ok());
                 m.Open("SettingUI");
             },
             0.2,
             {{"Panel", {0.03f, 0.5f}, Hex(0x1F2638)}, {"Panel/CloseBtn", {0.12f, 0.5f}, Hex(0x3CC46B)}},
             {{"Panel/Title", Hex(0xFFFFFF)}}},
            {"SkinUI",
             "SkinUI",
             [](ui::UIManager& m) {
                 m.Close("SettingUI");
                 m.Open("SkinUI");
             },
             0.3,
             {{"Sheet", {0.03f, 0.5f}, Hex(0x181E30)}, {"BuyBtn", {0.1f, 0.5f}, Hex(0x3CC46B)}},
             {{"Title", Hex(0xFFFFFF)}}},
            // Coins short of the price: the unlock button greys out.
            {"SkinUIShort",
             "SkinUI",
             [](ui::UIManager& m) {
                 // Below the price of the skin on offer, while the 1260 of the shot before was
                 // enough for the green button.
                 EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurGold, 800).ok());
                 m.Refresh("SkinUI");
             },
             0.2,
             {{"BuyBtn", {0.1f, 0.5f}, Hex(0x8A93A8)}},
             {{"Coins/Amount", Hex(0xFFFFFF)}}},
            {"SkinGetUI",
             "SkinGetUI",
             [](ui::UIManager& m) {
                 // Undoes the short balance before the next screens are drawn.
                 EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurGold, 1260).ok());
                 m.Close("SkinUI");
                 m.Open("SkinGetUI", {std::string("Ghost"), std::string("offer")});
             },
             0.6,
             {{"Preview", {0.5f, 0.03f}, Hex(0x26293A)}, {"ConfirmBtn", {0.85f, 0.5f}, Hex(0xFF9A2E)}},
             {{"Title", Hex(0xFFD54A)}, {"CloseBtn/Caption", Hex(0xC9D1E4)}}},
            {"FailUI",
             "FailUI",
             [](ui::UIManager& m) {
                 m.Close("SkinGetUI");
                 // The result screens are drawn without the main screen, which has been open since
                 // the start.
                 m.Close("MainUI");
                 m.Open("FailUI");
             },
             2.1,
             {{"Panel", {0.03f, 0.5f}, Hex(0x1F2638)}, {"Panel/AdsBtn", {0.85f, 0.5f}, Hex(0xFF9A2E)}},
             {{"Panel/LevelTxt", Hex(0xFFFFFF)}}},
            {"FinishUI",
             "FinishUI",
             [](ui::UIManager& m) {
                 m.Close("FailUI");
                 m.Open("FinishUI");
             },
             2.1,
             {{"Panel", {0.03f, 0.5f}, Hex(0x1F2638)}, {"Panel/AdsBtn", {0.85f, 0.5f}, Hex(0xFF9A2E)}},
             {{"Panel/Victory", Hex(0xFFD54A)}}},
        };
        for (const Shot& s : shots) {
            SCOPED_TRACE(std::string(s.name) + " at " + resolution);
            s.open(m);
            // Turns the settle time into frames of 1/30 s, with two more to make up for the
            // truncation and a late layout: 0.2 s gives 8 frames and 2.1 s gives 65.
            frames(static_cast<int>(s.settle * 30) + 2);
            // An ASSERT, because the checks below have nothing to look at without the screen; it
            // ends the test for this resolution, later shots included.
            ASSERT_TRUE(m.IsUIOpened(s.screen));
            engine::Transform* screen = m.GetUITrans(s.screen);
            ASSERT_TRUE(screen);
            test::RgbaImage image;
            image.rgba = platform->renderer().ReadScreen(image.size);
            ASSERT_EQ(image.size, logical);
            // Written before the colours are checked, so the picture is there to look at when one
            // of them fails.
            ASSERT_TRUE(test::WritePng((out / (std::string(s.name) + ".png")).string(), image));

            for (const ColourAt& p : s.colours) {
                engine::Transform* node = screen->Find(p.node);
                ASSERT_TRUE(node) << p.node;
                const auto q = Corners(*node);
                // Moves from the bottom-left corner by the given fractions. In a rectangle from
                // (100, 200) to (500, 300), the fractions {0.93, 0.5} give (472, 250), beside the
                // button's caption instead of on it.
                const glm::vec2 at = glm::vec2(q[0]) + (glm::vec2(q[2]) - glm::vec2(q[0])) * p.at;
                const glm::ivec3 got = test::SampleLogical(image, logicalF, at, 2);
                const glm::ivec3 d = glm::abs(got - p.colour);
                // With the usual tolerance of 28, an expected green of 196 accepts 168 to 224, and
                // red and blue must fit as well.
                EXPECT_LE(std::max({d.r, d.g, d.b}), p.tolerance)
                    << p.node << " at (" << at.x << ", " << at.y << ") shows " << got.r << "," << got.g << ","
                    << got.b << ", expected " << p.colour.r << "," << p.colour.g << "," << p.colour.b;
            }
            for (const TextShows& text : s.texts) {
                engine::Transform* node = screen->Find(text.node);
                ASSERT_TRUE(node) << text.node;
                const auto q = Corners(*node);
                int near = 0, all = 0;
                // Samples every second unit both ways, a quarter of the area: a 200 by 60 caption
                // gives 100 x 30 = 3000 points, of which the default share asks for 60.
                for (float y = q[0].y; y < q[2].y; y += 2)
                    for (float x = q[0].x; x < q[2].x; x += 2) {
                        const glm::ivec3 d =
                            glm::abs(test::SampleLogical(image, logicalF, {x, y}, 0) - text.colour);
                        // The comparison adds 1 or 0. Its limit of 40 is wider than that of the
                        // panels, to accept slightly blended glyph pixels.
                        near += std::max({d.r, d.g, d.b}) <= 40;
                        ++all;
                    }
                // Guards the division below and reports a collapsed text node under its own name.
                ASSERT_GT(all, 0) << text.node << " has no area";
                EXPECT_GE(static_cast<double>(near) / all, text.share)
                    << text.node << ": " << near << " of " << all << " sampled pixels show the text colour";
            }
            // Comes after the named checks, so a wrong panel or button is reported by its node as
            // well as by an image difference.
            EXPECT_TRUE(test::MatchesReference(image, "screens/" + resolution + "/" + s.name));

            // Every control the screen offers: inside the screen, and a tap at its centre reaches it.
            engine::EventSystem& events = uiSystem->events();
            // The click handler is an interface and not a component type, so the components are
            // all gathered and then filtered by a cast. Inactive ones are skipped because they
            // cannot be tapped.
            for (engine::Component* h : screen->gameObject().GetComponentsInChildren<engine::Component>()) {
                if (!dynamic_cast<engine::IPointerClickHandler*>(h) || !h->isActiveAndEnabled()) continue;
                engine::GameObject& go = h->gameObject();
                // A disabled control need not answer a tap. Handlers that are not Selectables have
                // no such state and stay in the check.
                if (auto* sel = dynamic_cast<engine::Selectable*>(h); sel && !sel->IsInteractable()) continue;
                auto* graphic = go.GetComponent<engine::Graphic>();
                // Only controls with a raycast graphic on their own node are checked, since the
                // rectangle tested below is that node's.
                if (!graphic || !graphic->raycastTarget()) continue;
                const auto q = Corners(go.transform());
                // Half a unit of slack allows for rounding in the layout of controls that touch
                // the screen's edge.
                EXPECT_TRUE(q[0].x >= -0.5f && q[0].y >= -0.5f && q[2].x <= logicalF.x + 0.5f &&
                            q[2].y <= logicalF.y + 0.5f)
                    << go.name() << " reaches off the screen: (" << q[0].x << ", " << q[0].y << ") to ("
                    << q[2].x << ", " << q[2].y << ")";
                const glm::vec2 centre = (glm::vec2(q[0]) + glm::vec2(q[2])) * 0.5f;
                engine::GameObject* hit = events.RaycastFirst(centre);
                // The first hit may be a child, such as a caption, so the comparison uses the
                // object that would handle the click. A panel or another screen lying over the
                // control gives a different handler and fails.
                EXPECT_EQ(engine::ExecuteEvents::GetEventHandler<engine::IPointerClickHandler>(hit), &go)
                    << "a tap at the centre of " << go.name() << " reaches "
                    << (hit ? hit->name() : "nothing");
            }
        }
    }
}

// The same width at two heights shows whether anchored parts keep their place on a taller screen.
INSTANTIATE_TEST_SUITE_P(PhoneShapes, ScreensScreenshot,
                         ::testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1080, 2340)),
                         [](const ::testing::TestParamInfo<glm::ivec2>& p) {
                             // Test names may hold only letters, digits and underscores, hence the
                             // plain "x", as in 1080x1920.
                             return std::to_string(p.param.x) + "x" + std::to_string(p.param.y);
                         });

}  // namespace
