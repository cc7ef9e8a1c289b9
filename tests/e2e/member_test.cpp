// A player of the reward-task segment through the real program: the scene's member switch is turned
// on by a content overlay, and the module's guide, screens and pass are driven by taps alone.
#include <fstream>

#include <nlohmann/json.hpp>

#include "app/game_app.h"
#include "engine/platform/platform.h"
#include "game/prefs_keys.h"
#include "rewardtasks/mmo_module.h"
#include "rewardtasks/mmo_ui_guide.h"
#include "rewardtasks/mmo_ui_main.h"
#include "rewardtasks/mmo_ui_manager.h"
#include "rewardtasks/mmo_user_data.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

namespace prefs = game::prefs;
using rewardtasks::MMOModule;
using rewardtasks::MMOUIGuide;
using rewardtasks::MMOUIMain;

rewardtasks::MMOUIManager* Screens() {
    MMOModule* module = MMOModule::Instance();
    return module ? module->UIMgr() : nullptr;
}

template <class T>
bool ModuleOpen() {
    rewardtasks::MMOUIManager* screens = Screens();
    T* screen = screens ? screens->GetUI<T>() : nullptr;
    return screen && screen->IsOpened();
}

int GuideStep() {
    rewardtasks::MMOUIManager* screens = Screens();
    MMOUIGuide* guide = screens ? screens->GetUI<MMOUIGuide>() : nullptr;
    return guide && guide->IsOpened() ? guide->CurrentStep() : -1;
}

class MemberTest : public E2eTest, public ::testing::WithParamInterface<glm::ivec2> {
  protected:
    // The shipped scene with its member switch on.
    BootSetup Member() {
        std::ifstream in(std::string(SHADOWSTEP_SOURCE_DIR) + "/content/scenes/Main.json");
        nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
        EXPECT_FALSE(scene.is_discarded());
        bool set = false;
        for (auto& node : scene["roots"]) {
            if (!node.contains("components")) continue;
            for (auto& c : node["components"])
                if (c["type"] == "GameManager") {
                    c["IsMMOUser"] = true;
                    set = true;
                }
        }
        EXPECT_TRUE(set) << "no GameManager in the scene";
        std::filesystem::create_directories(overlay_.path() / "scenes");
        std::ofstream(overlay_.path() / "scenes" / "Main.json") << scene.dump(1);
        BootSetup setup;
        setup.contentOverlay = overlay_.path();
        return setup;
    }

    // A tap on the middle of the module's control at `path`, once the screens have settled.
    ::testing::AssertionResult TapModule(const std::string& path) {
        game().Wait(0.5);
        std::optional<vec2> at = game().ModuleNodeCentre(path);
        if (!at) return ::testing::AssertionFailure() << "the module shows no control " << path;
        game().TapAt(*at);
        return ::testing::AssertionSuccess();
    }

    // The guide, from its first step, by taps on the controls a player sees and a typed name.
    void CompleteGuide() {
        ASSERT_EQ(GuideStep(), 0);
        ASSERT_TRUE(TapModule("MMOUIMain/Profile/Edit"));
        ASSERT_EQ(GuideStep(), 1) << "the tap on the Edit button did not reach the guide";
        // Near the top edge, over the strip that a notch's inset leaves above the module's screens,
        // lie the in-level screen's module button and the settings gear: a tap there reaches the
        // module, not the game (which would open the settings, or the guide again from its start).
        game().Wait(0.3);
        for (float x : {90.0f, 120.0f})
            game().TapAt({x, game().app().platform().options().logical.y - 40.0f});
        game().Wait(0.3);
        ASSERT_EQ(GuideStep(), 1) << "a tap went through the module to the game";
        EXPECT_FALSE(game().IsOpen("SettingUI"));
        ASSERT_TRUE(TapModule("MMOUIGuide/Step1/Input"));
        game().Type("Ada");
        ASSERT_EQ(GuideStep(), 2) << "the typed name did not complete its step";
        ASSERT_TRUE(TapModule("MMOUIFill/Panel/Submit"));
        ASSERT_EQ(GuideStep(), 3) << "the tap on the Save button did not reach the guide";
        EXPECT_EQ(rewardtasks::MMOUserData::Instance().Username(), "Ada");
        ASSERT_TRUE(TapModule("MMOUIMain/Close"));
        ASSERT_EQ(GuideStep(), 4) << "the tap on the close button did not reach the guide";
        EXPECT_FALSE(ModuleOpen<MMOUIMain>());
        ASSERT_TRUE(TapModule("MMOUITop/Diamond"));
        EXPECT_EQ(GuideStep(), -1);
        EXPECT_TRUE(rewardtasks::MMOUserData::Instance().IsGuideFinished());
        game().Wait(0.5);
        EXPECT_FALSE(MMOModule::Instance()->gameObject().activeSelf()) << "the module did not exit";
    }

    ::testing::AssertionResult StartToGuide(BootSetup setup) {
        if (::testing::AssertionResult r = game().Boot(setup); !r) return r;
        return game().WaitUntil([] { return GuideStep() == 0 && ModuleOpen<MMOUIMain>(); },
                                "the module's guide at the level load", 20);
    }

    test::TempFolder overlay_;
};

// The guide at the first level load, over the game's screens, at the common height and at a tall
// screen with a notch: the game's buttons under it take no tap, and each step is done by a tap on
// the control it shows.
TEST_P(MemberTest, TheGuideAtTheLevelLoadIsCompletedByTapsOnItsControls) {
    BootSetup setup = Member();
    setup.width = GetParam().x;
    setup.height = GetParam().y;
    ASSERT_TRUE(StartToGuide(setup));
    ASSERT_TRUE(
        game().WaitUntil([&] { return game().IsOpen("MainUI"); }, "the main screen under the module"));
    game().Wait(0.5);
    // The settings gear lies under the module's screens: the module takes the tap.
    ASSERT_TRUE(game().Tap("MainUI", "SettingBtn"));
    game().Wait(0.3);
    EXPECT_FALSE(game().IsOpen("SettingUI")) << "the game's settings opened through the module";
    EXPECT_EQ(GuideStep(), 0);
    CompleteGuide();
    // Back in the game: its buttons answer again.
    ASSERT_TRUE(game().Tap("MainUI", "SettingBtn"));
    EXPECT_TRUE(
        game().WaitUntil([&] { return game().IsOpen("SettingUI"); }, "the settings after the guide", 2));
}

INSTANTIATE_TEST_SUITE_P(Resolutions, MemberTest,
                         ::testing::Values(glm::ivec2(1080, 1920), glm::ivec2(1080, 2340)),
                         [](const auto& info) {
                             return std::to_string(info.param.x) + "x" + std::to_string(info.param.y);
                         });

class MemberRoadTest : public MemberTest {};

// After the guide and the first touch, the module's button of the in-level screen opens the module's
// task list over the level, without the guide; closing it returns to the level.
TEST_F(MemberRoadTest, TheModuleButtonInTheLevelOpensTheTaskList) {
    ASSERT_TRUE(StartToGuide(Member()));
    CompleteGuide();
    ASSERT_TRUE(game().Drive({Hold(kStill, 0.2)}));
    ASSERT_FALSE(game().IsOpen("MainUI"));
    ASSERT_TRUE(game().Tap("GameUI", "MMOBtn"));
    ASSERT_TRUE(game().WaitUntil([] { return ModuleOpen<MMOUIMain>(); }, "the module's task list", 2));
    EXPECT_EQ(GuideStep(), -1) << "a finished guide showed again";
    ASSERT_TRUE(TapModule("MMOUIMain/Close"));
    EXPECT_FALSE(ModuleOpen<MMOUIMain>());
    EXPECT_TRUE(game().IsOpen("GameUI"));
}

// A member wins a level after the guide: the level end is reported, the win screen pays the module's
// gem reward, and the next level load keeps the module shut.
TEST_F(MemberRoadTest, AWonLevelPaysTheModulesRewardAndTheNextLoadKeepsTheModuleShut) {
    ASSERT_TRUE(StartToGuide(Member()));
    CompleteGuide();
    game().Wait(0.3);
    ASSERT_TRUE(game().Drive(ParseRoute(kLevelOneRoute), [&] { return Won() || Lost(); }));
    ASSERT_TRUE(game().WaitUntil([&] { return Won() || Lost(); }, "the end of level 1"));
    ASSERT_TRUE(Won()) << "caught at " << Describe(game().PlayerPosition());
    EXPECT_EQ(game().LevelEnds(), std::vector<std::string>{"1:0"});
    const int gems = game().Pref(prefs::kCurGem);
    game().Wait(0.2);
    ASSERT_TRUE(game().Tap("FinishUI", "AdsBtn"));
    ASSERT_TRUE(game().WaitUntil([&] { return game().Pref(prefs::kCurGem) > gems; }, "the claim's payout"));
    // The module answers 1000 gems for a won level while it holds no gem goal.
    EXPECT_GE(game().Pref(prefs::kCurGem), gems + 1000);
    ASSERT_TRUE(game().WaitUntil([&] { return game().LevelName() == "Level2"; }, "level 2", 6));
    game().Wait(0.5);
    EXPECT_FALSE(MMOModule::Instance()->gameObject().activeSelf());
}

}  // namespace
}  // namespace e2e
