/*
 * Checks how the reward task module is made, entered and left, and how wins, adverts and diamond
 * changes move the task records. The tests call the module directly and read the outcome from the
 * user data, the screens, the events or the log. StartGame is the main way in: it stores the
 * segment flag, then either enters the guide or runs the check-over action at once. OnGuideOver
 * and OnLoadOver run that stored action later. Record positions follow the order of the Generate
 * calls, so the indexes in a test depend on that order.
 */
#include "rewardtasks/mmo_module.h"

#include <climits>
#include <filesystem>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/core/random.h"
#include "engine/scene/game_object.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/record_store.h"
#include "engine/storage/storage.h"
#include "engine/time/calendar.h"
#include "rewardtasks/mmo_table_level_diamond.h"
#include "rewardtasks/mmo_table_task.h"
#include "rewardtasks/mmo_ui_fill.h"
#include "rewardtasks/mmo_ui_guide.h"
#include "rewardtasks/mmo_ui_help.h"
#include "rewardtasks/mmo_ui_loading.h"
#include "rewardtasks/mmo_ui_main.h"
#include "rewardtasks/mmo_ui_new_task.h"
#include "rewardtasks/mmo_ui_tip.h"
#include "rewardtasks/mmo_ui_top.h"
#include "rewardtasks/mmo_user_data.h"
#include "rewardtasks/register_reward_task_components.h"
#include "tests/rewardtasks/module_fixture.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::Json;
using engine::LogLevel;
using rewardtasks::MMOModule;
using rewardtasks::MMOTaskRecord;
using rewardtasks::MMOTaskType;
using rewardtasks::MMOUserData;
using Logged = std::tuple<std::string, std::string, std::string>;

class ModuleTest : public test::ModuleFixture {};

TEST_F(ModuleTest, InstanceIsMadeOnceFromItsTemplateSwitchedOffAndKeptAcrossSceneLoads) {
    MMOModule* module = MMOModule::Instance();
    ASSERT_NE(module, nullptr);
    EXPECT_EQ(MMOModule::Instance(), module);
    engine::GameObject& go = module->gameObject();
    EXPECT_EQ(go.name(), "MMOModule");
    EXPECT_FALSE(go.activeSelf());
    EXPECT_TRUE(go.dontDestroyOnLoad());
    EXPECT_NE(go.transform().Find("MMOUIMain"), nullptr);
    // Guards against a second MMOModule being added to an object that already has one.
    EXPECT_EQ(go.GetComponents<MMOModule>().size(), 1u);

    // The new scene holds nothing but "Other", so the module can still be there only because it
    // was kept across the load.
    WriteContent("scenes/Next.json", R"({"roots":[{"name":"Other"}]})");
    engine().LoadScene("Next");
    Step();
    ASSERT_NE(engine::FindGameObject("Other"), nullptr);
    EXPECT_EQ(MMOModule::Instance(), module);

    // A destroyed module is made again on the next read.
    engine::Ref<MMOModule> old(module);
    // The frame after Destroy lets the removal finish. From then on the raw module pointer
    // dangles, which is why the check goes through the Ref.
    engine::Destroy(&go);
    Step();
    EXPECT_FALSE(old.alive());
    MMOModule* remade = MMOModule::Instance();
    ASSERT_NE(remade, nullptr);
    EXPECT_TRUE(remade->gameObject().dontDestroyOnLoad());
}

TEST_F(ModuleTest, AMissingTemplateIsLoggedAndTheModuleStillAnswers) {
    // Leaves the scratch folder as the sole root: it has the tables but no module template. This
    // must come before the first Instance call, since a module already made would just be
    // returned.
    engine::Resources::SetRoots({content_});
    engine::LogCapture log;
    MMOModule* module = MMOModule::Instance();
    ASSERT_NE(module, nullptr);
    EXPECT_GE(log.Count(LogLevel::Error, MMOModule::kTemplatePath), 1);
    EXPECT_FALSE(module->gameObject().activeSelf());
    EXPECT_TRUE(module->gameObject().dontDestroyOnLoad());
    EXPECT_EQ(module->GetRewardDiamondOfLevel(0, 1), 1000);
}

TEST_F(ModuleTest, TheShippedTemplateLoadsAndTheComponentIsRegistered) {
    // Capturing starts before the module is made, so warnings from loading its template count too.
    engine::LogCapture log;
    ASSERT_NE(MMOModule::Instance(), nullptr);
    ASSERT_NE(Module().UIMgr(), nullptr);
    EXPECT_TRUE(engine().registry().Has("MMOModule"));
    // Every screen opens from the shipped template with every field set.
    Module().gameObject().SetActive(true);
    Screens().OpenUI<rewardtasks::MMOUITop>();
    Screens().OpenUI<rewardtasks::MMOUIMain>();
    Screens().OpenUI<rewardtasks::MMOUILoading>();
    Screens().OpenUI<rewardtasks::MMOUINewTask>();
    Screens().OpenUI<rewardtasks::MMOUIFill>();
    Screens().OpenUI<rewardtasks::MMOUIHelp>();
    Screens().OpenUI<rewardtasks::MMOUIGuide>();
    Screens().OpenUI<rewardtasks::MMOUITip>();
    // 120 frames are 2 s of game time, enough for delayed steps such as the guide input's 0.3 s
    // wait to run and log.
    Step(120);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
}

TEST_F(ModuleTest, WithoutAnUnfinishedDiamondGoalEveryWinPays1000) {
    // The extreme values show that gems and level play no part while there is no goal.
    const std::vector<std::pair<int, int>> wins = {{0, 1},       {99990, 99},  {98000, 50},
                                                   {5, 101},     {INT_MAX, 1}, {INT_MIN, INT_MIN},
                                                   {100000, -3}, {-7, INT_MAX}};
    for (auto [gems, level] : wins) EXPECT_EQ(Module().GetRewardDiamondOfLevel(gems, level), 1000) << gems;
    // Records of other types, and finished ones (target 0), set no goal.
    Generate({103, 201, 202, 301, 302, 303});
    for (auto [gems, level] : wins) EXPECT_EQ(Module().GetRewardDiamondOfLevel(gems, level), 1000) << gems;
}

TEST_F(ModuleTest, TheRewardPacesThePlayerTowardTheDiamondGoal) {
    Generate({101});  // target 100000, progress 0
    struct Case {
        int gems, level, reward;
    };
    // The expected values follow one rule. The gap is target minus gems and the divisor is 100
    // minus level. A gap of 1 to 500 at level 100 or below pays gap / divisor / 3 in whole
    // numbers, but at least 1. A larger gap, or a level above 100, pays the level's row, or 1
    // without a row. Gems at or past the target pay 1.
    const Case cases[] = {
        {99700, 50, 2},       // 300 / 50 / 3
        {99990, 99, 3},       // 10 / 1 / 3
        {98000, 50, 77},      // a gap over 500: the level's row
        {99500, 100, 166},    // divisor 1, gap exactly 500 still paced
        {99990, 101, 88},     // above level 100: the level's row
        {99990, 102, 1},      // no row
        {99400, 7, 55},       // gap 600 at a low level: the row
        {99999, 99, 1},       // 1 / 1 / 3 is 0, at least 1
        {100000, 50, 1},      // gems at the target
        {150000, 50, 1},      // gems past the target
        {99700, 0, 1},        // divisor 100
        {99850, -50, 1},      // divisor 150
        {INT_MIN, 50, 77},    // the gap does not wrap
        {99990, INT_MIN, 1},  // nor does the divisor
        {INT_MIN, INT_MIN, 1},
    };
    // Asking for a reward must not change the record, so the stored text is compared before and
    // after all the cases.
    const std::string before = StoredRecord();
    for (const Case& c : cases)
        EXPECT_EQ(Module().GetRewardDiamondOfLevel(c.gems, c.level), c.reward)
            << c.gems << " gems, level " << c.level;
    EXPECT_EQ(StoredRecord(), before);

    // Capturing starts after the loop, because the loop also asks for level 102 and its warning
    // would be counted as well.
    engine::LogCapture log;
    EXPECT_EQ(Module().GetRewardDiamondOfLevel(99990, 102), 1);
    EXPECT_EQ(log.Count(LogLevel::Warning, "no row for level 102"), 1);
}

TEST_F(ModuleTest, TheGoalIsTheLastUnfinishedDiamondRecord) {
    Generate({102, 101});  // targets 5000, then 100000
    // The gap to 100000 is 300, which gives 2. Had the first record, with target 5000, been the
    // goal, the gems would be past it and the reward 1.
    EXPECT_EQ(Module().GetRewardDiamondOfLevel(99700, 50), 2);
    Generate({104});  // target 200 comes last
    // 99700 gems are far past the new goal of 200, so the reward drops to 1.
    EXPECT_EQ(Module().GetRewardDiamondOfLevel(99700, 50), 1);
    Data().SetTaskValue(Record(2).RecordKey(), 200);  // finished: skipped
    EXPECT_EQ(Module().GetRewardDiamondOfLevel(99700, 50), 2);
    // Removing task 101 leaves task 102 as the last unfinished record, since task 104 was finished
    // above.
    Data().RemoveTaskRecord(Record(1).RecordID);
    EXPECT_EQ(Module().GetRewardDiamondOfLevel(4700, 50), 2);  // 300 / 50 / 3 toward 5000
}

// One combination of segment and guide state; enters is true just for a member whose guide is
// unfinished.
struct SegmentCase {
    bool member;
    bool guideFinished;
    bool enters;
};

class SegmentTest : public ModuleTest, public ::testing::WithParamInterface<SegmentCase> {};

TEST_P(SegmentTest, StartGameEntersOnlyAMemberWithAnUnfinishedGuide) {
    const SegmentCase c = GetParam();
    // The guide has to be finished before StartGame, which decides on entry from the stored state.
    if (c.guideFinished) Data().FinishGuide();
    engine::LogCapture log;
    int checkOver = 0;
    Module().StartGame([&] { ++checkOver; }, c.member, 4321, 17);

    EXPECT_EQ(Module().mIsMMOUser(), c.member);
    // The default of -1 tells a flag that was never written from a stored 0: a non-member must be
    // written too.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(MMOModule::kIsMMOUserKey, -1), c.member ? 1 : 0);
    EXPECT_EQ(ModuleShown(), c.enters);
    // Without entry the action runs inside StartGame. On entry it is held back until the guide is
    // over.
    EXPECT_EQ(checkOver, c.enters ? 0 : 1);
    EXPECT_EQ(Screen<rewardtasks::MMOUIGuide>().IsOpened(), c.enters);
    EXPECT_EQ(Screen<rewardtasks::MMOUITop>().IsOpened(), c.enters);
    EXPECT_EQ(Screen<rewardtasks::MMOUIMain>().IsOpened(), c.enters);
    EXPECT_EQ(log.Count(LogLevel::Warning), 0);
    // The level load's gems and true level are remembered, and reach the record only on entry.
    EXPECT_EQ(Module().mDiamond, 4321);
    EXPECT_EQ(Module().mLevel, 17);
    EXPECT_EQ(Data().Diamond(), c.enters ? 4321 : 0);
    EXPECT_EQ(Data().GameLevel(), c.enters ? 17 : 0);
}

INSTANTIATE_TEST_SUITE_P(Segments, SegmentTest,
                         ::testing::Values(SegmentCase{false, false, false}, SegmentCase{false, true, false},
                                           SegmentCase{true, true, false}, SegmentCase{true, false, true}));

TEST_F(ModuleTest, AMemberIsTakenIntoTheGuideAtEveryLevelLoadUntilItIsFinished) {
    int guideOpens = 0;
    auto enterAt = [&](int diamond, int level) {
        // Closes the module left open by the previous load, so that the guide counted below was
        // opened by this StartGame.
        Module().Exit();
        Module().StartGame(nullptr, true, diamond, level);
        // Adds 1 when the guide is open and 0 when it is not.
        guideOpens += Screen<rewardtasks::MMOUIGuide>().IsOpened();
    };
    for (int level = 1; level <= 3; ++level) enterAt(10 * level, level);
    EXPECT_EQ(guideOpens, 3);
    EXPECT_EQ(Data().GameLevel(), 3);
    EXPECT_EQ(Data().Diamond(), 30);

    // A restart keeps the record and the segment flag; the unfinished guide is entered again.
    MMOUserData::Unload();
    // Closing the storage and opening the same folder again makes the values below come from disk
    // and not from memory.
    engine::Storage::Close();
    ASSERT_TRUE(engine::Storage::Open(save_.path()).ok());
    EXPECT_TRUE(Module().mIsMMOUser());
    EXPECT_EQ(Data().GameLevel(), 3);
    EXPECT_EQ(Data().Diamond(), 30);
    enterAt(40, 4);
    EXPECT_EQ(guideOpens, 4);

    Data().FinishGuide();
    int checkOver = 0;
    Module().Exit();
    Module().StartGame([&] { ++checkOver; }, true, 50, 5);
    enterAt(60, 6);
    EXPECT_EQ(checkOver, 1);
    EXPECT_EQ(guideOpens, 4);
    // The loads at levels 5 and 6 did not enter the module, so the record keeps level 4 from the
    // last entry.
    EXPECT_EQ(Data().GameLevel(), 4);
}

TEST_F(ModuleTest, TheSegmentFlagReadsTrueOnlyForAStoredOne) {
    EXPECT_FALSE(Module().mIsMMOUser());
    for (auto [stored, member] :
         std::vector<std::pair<int, bool>>{{0, false}, {1, true}, {2, false}, {-1, false}}) {
        // Just the value 1 means member; 2 and -1 are non-zero but still read as false.
        EXPECT_TRUE(engine::PlayerPrefs::SetInt(MMOModule::kIsMMOUserKey, stored).ok());
        EXPECT_EQ(Module().mIsMMOUser(), member) << stored;
    }
}

TEST_F(ModuleTest, AnalyticsCarryTheSegmentFlagAndEachOccasion) {
    std::vector<Logged> logged;
    Module().OnEvengLog.Add([&](const std::string& name, const std::string& key, const std::string& value) {
        logged.emplace_back(name, key, value);
    });
    Module().StartGame(nullptr, false, 0, 1);
    Module().StartGame(nullptr, true, 0, 1);
    // A non-member logs the flag alone. A member with an unfinished guide logs the flag first and
    // then the entry.
    const std::vector<Logged> expected = {
        {"MMOUser_false", "Event", "false"},
        {"MMOUser_true", "Event", "true"},
        {"MMOModule", "Event", "Robux_Enter"},
    };
    EXPECT_EQ(logged, expected);
}

TEST_F(ModuleTest, EnterHandsTheRecordListenersThatMoveDiamondAndLevelTasks) {
    // Positions used below: 0 is task 101 (target 100000), 1 is task 104 (target 200), 2 is the
    // pass-level task 202 and 3 is the daily task 201.
    Generate({101, 104, 202, 201});
    std::vector<int> diamonds;
    int goalsLogged = 0, entries = 0;
    Module().OnDiamondUpdate.Add([&](int d) { diamonds.push_back(d); });
    Module().OnEvengLog.Add([&](const std::string&, const std::string&, const std::string& value) {
        goalsLogged += value == "100K";
        entries += value == "Robux_Enter";
    });

    Module().Enter(150, 12);
    EXPECT_TRUE(ModuleShown());
    EXPECT_EQ(diamonds, std::vector<int>{150});
    EXPECT_EQ(Progress(0), 150);
    EXPECT_EQ(Progress(1), 150);
    EXPECT_EQ(Progress(2), 12);
    // Entry sets the pass-level task to the level, but a daily level task moves through PassLevel,
    // so it stays at 0.
    EXPECT_EQ(Progress(3), 0);
    EXPECT_EQ(goalsLogged, 0);

    Data().SetDiamond(250);  // reaches the 200 goal, and logs it on every later change
    Data().SetDiamond(300);
    EXPECT_EQ(goalsLogged, 2);
    Data().SetGameLevel(40);
    EXPECT_EQ(Progress(2), 40);

    // A second entry replaces the listeners rather than adding to them.
    Module().Enter(260, 41);
    // Listeners that piled up would have recorded 260 twice.
    EXPECT_EQ(diamonds, (std::vector<int>{150, 250, 300, 260}));
    EXPECT_EQ(entries, 2);

    // After a restart the listeners are gone until the next entry.
    EXPECT_EQ(Restart().Diamond(), 260);
    Data().SetDiamond(265);
    // Still the four values from before: the 265 reached no listener, and the task keeps its
    // stored 260.
    EXPECT_EQ(diamonds.size(), 4u);
    EXPECT_EQ(Progress(0), 260);
    Module().Enter(270, 42);
    // From here the test uses Data and Progress alone, because a call to Module would make a new
    // module.
    engine::Destroy(&Module().gameObject());
    Step();
    Data().SetDiamond(5);  // the listener outlives the destroyed module and does nothing
    EXPECT_EQ(Progress(0), 270);
}

TEST_F(ModuleTest, PassLevelCountsOneWinOnEveryDailyLevelRecord) {
    Generate({201, 202, 201, 301});
    // A non-zero start on the pass-level task shows that PassLevel leaves it alone rather than
    // resetting it.
    Data().SetTaskValue(Record(1).RecordKey(), 5);
    Module().PassLevel();
    Module().PassLevel();
    EXPECT_EQ(Progress(0), 2);
    EXPECT_EQ(Progress(1), 5);
    // Both records are of task 201, yet each counts its own wins: two calls give 2 and 2, not 4
    // under one shared key.
    EXPECT_EQ(Progress(2), 2);
    EXPECT_EQ(Progress(3), 0);
    // Restart runs before its argument is evaluated, so Record(0) is already read from the new
    // instance.
    EXPECT_EQ(Restart().GetTaskValue(Record(0).RecordKey()), 2);

    // Past midnight today's key does not exist yet: wins do not count and yesterday's stay.
    const std::string yesterday = Record(0).RecordKey();
    today_ = {2024, 3, 11, 0, 0, 1};
    Module().PassLevel();
    EXPECT_EQ(Progress(0), 0);
    EXPECT_EQ(Data().GetTaskValue(yesterday), 2);

    // Creates the keys for the new day; after this, wins count again, as record 2 shows below.
    Data().CheckTask();
    Data().SetTaskValue(Record(0).RecordKey(), INT_MAX);
    Module().PassLevel();
    // A count at INT_MAX stays there; adding one to it would overflow a signed int.
    EXPECT_EQ(Progress(0), INT_MAX);
    EXPECT_EQ(Progress(2), 1);
}

TEST_F(ModuleTest, AWatchedAdvertMovesOnlyTheAdvertTasks) {
    Generate({301, 302, 303, 201, 101});
    // The rank task's starting value is not assumed to be 0, so its change is measured from here.
    const int rank = Progress(2);
    Module().WatchAdSuccessfully();
    EXPECT_EQ(Progress(0), 1);
    EXPECT_EQ(Progress(1), 1);
    // One advert moves the rank task by 50, while the two advert tasks count it as 1.
    EXPECT_EQ(Progress(2), rank + 50);
    EXPECT_EQ(Progress(3), 0);
    EXPECT_EQ(Progress(4), 0);
}

TEST_F(ModuleTest, TipsShowOnlyWhileTheModuleIsShownAndExitClosesIt) {
    int exits = 0;
    Module().OnExit.Add([&] { ++exits; });
    auto& tip = Screen<rewardtasks::MMOUITip>();
    // With the module hidden the tip is dropped, not kept for later: the screen stays closed.
    Module().ShowTip("closed");
    EXPECT_FALSE(tip.IsOpened());
    Module().Enter(0, 1);
    Module().ShowTip("open");
    EXPECT_TRUE(tip.IsOpened());
    EXPECT_EQ(tip.mTxtTip->text(), "open");
    Module().Exit();
    EXPECT_FALSE(ModuleShown());
    EXPECT_FALSE(Screens().IsUICovered());
    EXPECT_FALSE(Screen<rewardtasks::MMOUIMain>().IsOpened());
    EXPECT_EQ(exits, 1);
    Module().ShowTip("closed again");
    EXPECT_FALSE(tip.IsOpened());
}

TEST_F(ModuleTest, TheGuideOverHandsBackThenExits) {
    int checkOver = 0, exits = 0;
    Module().OnExit.Add([&] { ++exits; });
    Module().StartGame([&] { ++checkOver; }, true, 0, 1);
    ASSERT_TRUE(ModuleShown());
    EXPECT_EQ(checkOver, 0);
    Data().FinishGuide();
    // Called directly in place of tapping through the guide's steps. It runs the action held since
    // StartGame and closes the module.
    Module().OnGuideOver();
    EXPECT_EQ(checkOver, 1);
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ModuleShown());
}

TEST_F(ModuleTest, ACheckOverActionMayStartTheNextCheck) {
    // The action starts the next check from inside itself, which replaces the stored action while
    // it runs; what it holds must stay valid until it returns.
    int depth = 0;
    std::vector<std::string> finished;
    // The 64-character tag is too long for the usual small-string buffer, so it lives on the heap.
    // If the running action were destroyed by the nested StartGame, reading tag afterwards would
    // touch freed memory.
    std::function<void()> check = [&, tag = std::string(64, 'x')] {
        // The depth is 0, 1 and 2 in the three runs; the first two start another check, so three
        // tags are collected.
        if (depth++ < 2) Module().StartGame(check, false, 0, depth);
        finished.push_back(tag);
    };
    Module().StartGame(check, false, 0, 0);
    EXPECT_EQ(finished, std::vector<std::string>(3, std::string(64, 'x')));
}

TEST_F(ModuleTest, InitGivesAnEmptyRecordTheChainHeadsAndWaitsForTheLoadingScreen) {
    engine::LogCapture log;
    int initDone = 0;
    Module().Init([&] { ++initDone; });
    ASSERT_EQ(Data().TaskRecordList().size(), 2u);
    EXPECT_EQ(Record(0).TaskID, 101);
    EXPECT_EQ(Record(1).TaskID, 201);
    EXPECT_TRUE(ModuleShown());
    EXPECT_TRUE(Screen<rewardtasks::MMOUILoading>().IsOpened());
    // Init has returned, but its callback is still waiting for the loading screen to end.
    EXPECT_EQ(initDone, 0);
    // A second Init adds no records, since the list is no longer empty, and it accepts a null
    // callback.
    Module().Init(nullptr);
    EXPECT_EQ(Data().TaskRecordList().size(), 2u);

    // The loading screen's end: the module closes, the first load is recorded, the check runs.
    int checkOver = 0;
    Data().FinishGuide();
    Module().StartGame([&] { ++checkOver; }, true, 0, 1);
    // With the guide finished, StartGame has already run the action once. The reset makes the
    // count below that of OnLoadOver alone, which runs the stored action again.
    checkOver = 0;
    Module().OnLoadOver();
    EXPECT_FALSE(ModuleShown());
    EXPECT_TRUE(Data().HasFirstLoaded());
    EXPECT_EQ(checkOver, 1);
}

}  // namespace
