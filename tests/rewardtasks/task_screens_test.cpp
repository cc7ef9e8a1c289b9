/*
 * Drives the reward-task screens as a player would: records go into the user data, the module is
 * entered, buttons are tapped, and then labels, visibility, stored data and logged events are
 * checked. The user data is the state shared by the screens, so a test sets it up first and then
 * enters the module or refills the list. Timed effects are checked by running time forward in
 * steps, and these steps add up within a test.
 */
#include <cmath>
#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_task_cell.h"
#include "rewardtasks/mmo_ui_fill.h"
#include "rewardtasks/mmo_ui_help.h"
#include "rewardtasks/mmo_ui_main.h"
#include "rewardtasks/mmo_ui_new_task.h"
#include "rewardtasks/mmo_ui_text.h"
#include "rewardtasks/mmo_ui_tip.h"
#include "rewardtasks/mmo_ui_top.h"
#include "rewardtasks/mmo_utils.h"
#include "tests/rewardtasks/module_fixture.h"

namespace {

using rewardtasks::MMOTaskCell;
using rewardtasks::MMOTaskType;
using rewardtasks::MMOUIMain;
using rewardtasks::MMOUINewTask;
using rewardtasks::MMOUIText;
using rewardtasks::MMOUITip;

class TaskScreensTest : public test::ModuleFixture {
  protected:
    // The base set-up has to come first, because the listener is added to the module it prepares.
    // Of the three strings an event carries only the last is kept, so events_ holds plain event
    // values in the order they were logged.
    void SetUp() override {
        ModuleFixture::SetUp();
        Module().OnEvengLog.Add([this](const std::string&, const std::string&, const std::string& value) {
            events_.push_back(value);
        });
    }
    MMOUIMain& Main() { return Screen<MMOUIMain>(); }
    // Indexes the cells, not the records. Cells stay in the list after their records go, so an
    // index can be valid here and out of range for Record(); at() throws when it is out of range
    // here.
    MMOTaskCell& Cell(size_t i) { return *Main().Cells().at(i); }
    // Reads each cell's own switch, so the result does not depend on whether the screen around it
    // is open.
    std::vector<bool> CellsShown() {
        std::vector<bool> shown;
        for (MMOTaskCell* c : Main().Cells()) shown.push_back(c->gameObject().activeSelf());
        return shown;
    }
    // Unlike CellsShown, this also needs every parent to be active, so a button inside a
    // switched-off group counts as hidden. A null component counts as hidden too.
    static bool Shown(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }
    // Passes the stored diamonds and level back in, so entering keeps the values a test has set.
    // Set them before calling this.
    void Enter() {
        Data().FinishGuide();
        Module().Enter(Data().Diamond(), Data().GameLevel());
    }

    std::vector<std::string> events_;
};

// Cells are made on demand and then reused. No records give no cells, five records give five, and
// later removals switch cells off without shrinking the cell list.
TEST_F(TaskScreensTest, TheListShowsOneCellPerRecordAndSwitchesSurplusCellsOff) {
    Enter();
    EXPECT_TRUE(Main().Cells().empty());
    Module().Exit();

    Generate({202, 301, 302, 303, 201});
    Enter();
    EXPECT_EQ(CellsShown(), std::vector<bool>(5, true));
    for (size_t i = 0; i < 5; ++i) EXPECT_EQ(Cell(i).Data()->TaskID, Record(i).TaskID);
    // The template itself stays out of the list.
    EXPECT_FALSE(Main().mTplTaskCell->gameObject().activeSelf());

    // Removing the first record twice takes out 202 and 301, because the list moves up after the
    // first removal. What remains is 302, 303, 201, which fills cells 0 to 2 and leaves 3 and 4
    // off.
    Data().RemoveTaskRecord(Record(0).RecordID);
    Data().RemoveTaskRecord(Record(0).RecordID);
    Main().RefreshTaskList();
    EXPECT_EQ(CellsShown(), (std::vector<bool>{true, true, true, false, false}));
    EXPECT_EQ(Cell(0).Data()->TaskID, 302);
    EXPECT_EQ(Cell(2).Data()->TaskID, 201);

    while (!Data().TaskRecordList().empty()) Data().RemoveTaskRecord(Record(0).RecordID);
    Main().RefreshTaskList();
    EXPECT_EQ(CellsShown(), std::vector<bool>(5, false));
}

// One row of the cell table. In each row exactly one of watchAd and redeem is true, and pulse is
// true only for a finished task.
struct CellCase {
    int taskID;
    int progress;
    const char* text;
    float fill;
    bool watchAd, redeem, pulse;
};

TEST_F(TaskScreensTest, ACellShowsProgressAndTheButtonItsStateCallsFor) {
    const CellCase cases[] = {
        {303, 450, "45%", 0.45f, true, false, false},  // rank: a percentage
        {303, 1200, "100%", 1.0f, false, true, true},  // capped, finished
        {302, 7, "7/30", 7 / 30.0f, true, false, false}, {302, 30, "30/30", 1.0f, false, true, true},
        {202, 12, "12/300", 0.04f, false, true, false},  // not an advert task: redeem, still
        {103, 0, "0/0", 1.0f, false, true, true},        // a target of 0 is met: a full bar
    };
    for (const CellCase& c : cases) {
        Generate({c.taskID});
        // The progress is written for the record just generated, so each pass works on record 0
        // alone. For 303 a progress of 450 against 1000 gives 45% and a fill of 0.45, while 1200
        // is capped at a full bar.
        SetProgress(0, c.progress);
        Data().SetGameLevel(c.progress);  // entering sets level tasks to the game level
        Enter();
        MMOTaskCell& cell = Cell(0);
        SCOPED_TRACE(c.taskID);
        EXPECT_EQ(cell.mTxtProgress->text(), c.text);
        EXPECT_NEAR(cell.mImgProgress->fillAmount(), c.fill, 1e-4);
        EXPECT_EQ(cell.mTxtTaskDesc->text(), "task " + std::to_string(c.taskID));
        EXPECT_EQ(cell.mTxtReward->text(), "10");
        EXPECT_EQ(Shown(cell.mBtnWatchAd.get()), c.watchAd);
        EXPECT_EQ(Shown(cell.mBtnRedeem.get()), c.redeem);
        EXPECT_TRUE(cell.mGobNormal->activeSelf());
        EXPECT_FALSE(cell.mGobFinal->activeSelf());
        EXPECT_EQ(cell.mImgTaskIcon->spriteName(),
                  rewardtasks::MMOUtils::LoadTaskIcon(Record(0).TaskType)->name);
        EXPECT_EQ(cell.mImgTaskIcon->rectTransform()->size(), engine::vec2(128));
        // The pulse needs time to move the scale away from 1; after 0.15 s a pulsing button is
        // expected above 1.01 and a still one below it.
        Run(0.15);
        const float scale = cell.mBtnRedeem->transform().localScale().x;
        EXPECT_EQ(scale > 1.01f, c.pulse) << scale;
        Module().Exit();
        // The next pass reuses the same cell, so the record must go and the cell must be refilled.
        // A pulse left over from the finished 303 would otherwise fail the unfinished 302 that
        // follows.
        Data().RemoveTaskRecord(Record(0).RecordID);
        // A refill stops the pulse and restores the scale.
        Main().RefreshTaskList();
    }
    Generate({403});
    Enter();
    EXPECT_FALSE(Cell(0).mGobNormal->activeSelf());
    EXPECT_TRUE(Cell(0).mGobFinal->activeSelf());
    EXPECT_EQ(Cell(0).mTxtTaskFinal->text(), "All done");
    // The last table row left this same cell pulsing, so an exact scale of 1 shows that the pulse
    // was stopped and also undone.
    EXPECT_EQ(Cell(0).mBtnRedeem->transform().localScale(), engine::vec3(1));
}

TEST_F(TaskScreensTest, TaskIconsComeByGroupOfTypes) {
    using rewardtasks::MMOUtils;
    // Types 2 and 4 share one icon, and so do 3 and 5. Zero, negative numbers and numbers past 6
    // give a null sprite, which callers have to expect.
    const std::pair<int, const char*> cases[] = {{1, "gem"},   {2, "star"},     {4, "star"},  {3, "play"},
                                                 {5, "play"},  {6, "arrow_up"}, {0, nullptr}, {7, nullptr},
                                                 {8, nullptr}, {-1, nullptr}};
    for (auto [type, sprite] : cases) {
        const engine::Sprite* icon = MMOUtils::LoadTaskIcon(type);
        // Both sides turn null into an empty string, so a missing icon is compared without reading
        // through a null pointer.
        EXPECT_EQ(icon ? icon->name : std::string(), sprite ? sprite : "") << type;
    }
}

TEST_F(TaskScreensTest, RedeemingAnUnfinishedTaskOnlyShowsTheTip) {
    Generate({202});
    Enter();
    // The whole stored text is kept, so a change to any stored field by the refused redeem would
    // show up in the comparison below.
    const std::string before = StoredRecord();
    EXPECT_TRUE(Tap(*Cell(0).mBtnRedeem));
    auto& tip = Screen<MMOUITip>();
    EXPECT_TRUE(tip.IsOpened());
    EXPECT_EQ(tip.mTxtTip->text(), MMOUIText::NotFinishedTip);
    EXPECT_EQ(StoredRecord(), before);
    // The emptiness check comes first because back() on an empty vector is undefined. The entry
    // event may be the last one; a redeem event may not.
    EXPECT_TRUE(events_.empty() || events_.back() == "Robux_Enter");

    // The tip rises to full view by 0.3 s, holds to 1.3 s and is closed at 1.6 s.
    Run(0.3);
    EXPECT_NEAR(tip.mCvsBg->alpha(), 1, 1e-3);
    EXPECT_NEAR(tip.mRctBg->anchoredPosition().y, MMOUITip::kHighY, 1e-2);
    Run(1.0);
    EXPECT_NEAR(tip.mCvsBg->alpha(), 1, 1e-3);
    EXPECT_TRUE(tip.IsOpened());
    // The steps now add up to 1.55 s, just before the closing time, and the next one brings them
    // to 1.65 s, just after it.
    Run(0.25);
    EXPECT_TRUE(tip.IsOpened());
    Run(0.1);
    EXPECT_FALSE(tip.IsOpened());
}

TEST_F(TaskScreensTest, RedeemingTheDiamondGoalPaysItAndEveryDiamondTaskFollows) {
    Generate({101, 102});
    // Redeeming takes the goal of 100000 out of the balance: 100500 becomes 500. Both records
    // start at 100500, so the 500 found later in 102 must come from the redeem.
    Data().SetDiamond(100500);
    SetProgress(0, 100500);
    SetProgress(1, 100500);
    Enter();
    int told = 0;
    Module().OnDiamondUpdate.Add([&](int d) { told = d; });
    EXPECT_TRUE(Tap(*Cell(0).mBtnRedeem));
    EXPECT_EQ(Data().Diamond(), 500);
    EXPECT_EQ(told, 500);
    // 101 has no next row: its record is gone and the list shrank.
    ASSERT_EQ(Data().TaskRecordList().size(), 1u);
    EXPECT_EQ(Record(0).TaskID, 102);
    EXPECT_EQ(Progress(0), 500);
    EXPECT_EQ(CellsShown(), (std::vector<bool>{true, false}));
    EXPECT_EQ(Screen<rewardtasks::MMOUITop>().mTxtDiomand->text(), "500");
    EXPECT_EQ(events_.back(), "100K_Redeem");
    EXPECT_FALSE(Screen<MMOUINewTask>().IsOpened());
}

TEST_F(TaskScreensTest, AChainStepInsideAGroupIsSilentAndAGroupChangeIsAnnounced) {
    Generate({401});
    // Level 5 is enough to finish 401. Entering copies the level into the task's progress, which
    // is why it is set before Enter.
    Data().SetGameLevel(5);
    Enter();
    auto& popup = Screen<MMOUINewTask>();
    Tap(*Cell(0).mBtnRedeem);
    EXPECT_EQ(Record(0).TaskID, 402);
    EXPECT_EQ(Record(0).RewardNum, 10);
    EXPECT_FALSE(popup.IsOpened());
    EXPECT_EQ(events_.back(), "300Levels_Redeem");

    // SetProgress changes only the data, so the list is refilled before the second tap. A progress
    // of 10 finishes 402 and leads to 403, the closing entry of the chain.
    SetProgress(0, 10);
    Main().RefreshTaskList();
    Tap(*Cell(0).mBtnRedeem);
    EXPECT_EQ(Record(0).TaskID, 403);
    ASSERT_TRUE(popup.IsOpened());
    EXPECT_EQ(popup.mTxtHead->text(), MMOUIText::FinalHead);
    EXPECT_EQ(popup.mTxtTitle->text(), MMOUIText::FinalTitle);
    EXPECT_EQ(popup.mTxtContent->text(), "All done");
    EXPECT_FALSE(popup.mImgTaskIcon->gameObject().activeSelf());
    // Compares the full sequence, so an extra or misplaced event fails as well. Both redeems log
    // the same value, and the success event follows the second, which reaches the final entry.
    EXPECT_EQ(events_, (std::vector<std::string>{"Robux_Enter", "300Levels_Redeem", "300Levels_Redeem",
                                                 "Redeem_Success"}));
    EXPECT_TRUE(Cell(0).mGobFinal->activeSelf());

    // The popup slides up and fades in over 0.3 s, and closes 0.3 s after its button.
    EXPECT_EQ(popup.mCvsBg->alpha(), 0);
    // No time has run since the tap, so the popup is still at the start of its slide, 160 units
    // below its resting place.
    EXPECT_EQ(popup.mRctBg->anchoredPosition(), engine::vec2(0, -160));
    Run(0.3);
    EXPECT_NEAR(popup.mCvsBg->alpha(), 1, 1e-3);
    EXPECT_NEAR(popup.mRctBg->anchoredPosition().y, 0, 1e-2);
    EXPECT_TRUE(Tap(*popup.mBtnOK));
    Run(0.25);
    EXPECT_TRUE(popup.IsOpened());
    Run(0.1);
    EXPECT_FALSE(popup.IsOpened());
    EXPECT_NEAR(popup.mRctBg->anchoredPosition().y, -160, 1e-2);
}

TEST_F(TaskScreensTest, AnAnnouncedRankTaskTellsThePlacesStillToClimbAsPlainText) {
    Generate({501});
    Data().SetDiamond(100000);
    Enter();
    Tap(*Cell(0).mBtnRedeem);
    auto& popup = Screen<MMOUINewTask>();
    ASSERT_TRUE(popup.IsOpened());
    // Read after the tap, when record 0 is already the new rank task. Its start is random, so the
    // expected number is worked out from it: a progress of 640 would leave 360 places.
    const int places = 1000 - Progress(0);
    EXPECT_EQ(popup.mTxtContent->text(), std::to_string(places) + " places to climb; {0} stays");
    EXPECT_EQ(popup.mTxtHead->text(), MMOUIText::NewTaskHead);
    EXPECT_TRUE(popup.mImgTaskIcon->gameObject().activeSelf());
    EXPECT_EQ(popup.mImgTaskIcon->spriteName(), "arrow_up");
    EXPECT_EQ(events_.back(), "100K_Redeem");
}

TEST_F(TaskScreensTest, DailyRedeemsAreLoggedOnlyForTheThirdTaskOfTheirChain) {
    Generate({201, 703});
    SetProgress(0, 10);
    SetProgress(1, 2);
    Enter();
    events_.clear();
    Tap(*Cell(0).mBtnRedeem);  // 201: nothing logged, the record leaves
    EXPECT_TRUE(events_.empty());
    // Index 0 again, because 201 has left and 703 has moved up into the first cell.
    Tap(*Cell(0).mBtnRedeem);  // 703
    EXPECT_EQ(events_, std::vector<std::string>{"30Ads_Redeem"});
    EXPECT_TRUE(Data().TaskRecordList().empty());
}

TEST_F(TaskScreensTest, WatchAdButtonsReachTheHostAndAWatchedAdvertRefreshesTheList) {
    Generate({302});
    Enter();
    int asked = 0;
    Module().OnWatchAd.Add([&] { ++asked; });
    EXPECT_TRUE(Tap(*Cell(0).mBtnWatchAd));
    EXPECT_EQ(asked, 1);
    // The list is not refilled by the test, so the new text shows that reporting a watched advert
    // both counts it and updates the cell.
    Module().WatchAdSuccessfully();
    EXPECT_EQ(Cell(0).mTxtProgress->text(), "1/30");
}

TEST_F(TaskScreensTest, TheTopBarFollowsTheDiamondsEvenWhileClosedAndFitsItsText) {
    auto& top = Screen<rewardtasks::MMOUITop>();
    int moreGames = 0;
    Module().OnOpenMoreGames.Add([&] { ++moreGames; });
    Enter();
    Module().Exit();
    Data().SetDiamond(123456);  // the listener outlives the closed bar
    EXPECT_EQ(top.mTxtDiomand->text(), "123456");
    // The box is the text's preferred width plus 80, so a text 90 wide gives a box of 170.
    EXPECT_FLOAT_EQ(top.mRectDiamond->size().x, top.mTxtDiomand->preferredWidth() + 80);
    Enter();
    EXPECT_TRUE(Tap(*top.mBtnMoreGames));
    EXPECT_EQ(moreGames, 1);
}

TEST_F(TaskScreensTest, TheMainScreenShowsTheNameAndSexAndItsButtonsOpenTheFormHelpAndExit) {
    Data().SetUsername("Ada");
    Data().SetSex(0);
    Enter();
    EXPECT_EQ(Main().mTxtUsername->text(), "Ada");
    EXPECT_FALSE(Main().mGobMale->activeSelf());
    EXPECT_TRUE(Main().mGobFemale->activeSelf());
    Tap(*Main().mBtnHelp);
    EXPECT_TRUE(Screen<rewardtasks::MMOUIHelp>().IsOpened());
    // The tap is made either way; the check fails only if it lands and the form opens as well.
    // Help has to be closed before the same button can be used below.
    EXPECT_FALSE(Tap(*Main().mBtnEdit) && Screen<rewardtasks::MMOUIFill>().IsOpened())
        << "the help screen covers the main screen";
    Screens().CloseUI<rewardtasks::MMOUIHelp>();
    Tap(*Main().mBtnEdit);
    EXPECT_TRUE(Screen<rewardtasks::MMOUIFill>().IsOpened());
    int exits = 0;
    Module().OnExit.Add([&] { ++exits; });
    // Called directly rather than through a tap, with the form still open. One exit must tell the
    // host once and close the form along with the module.
    Main().Exit();
    EXPECT_EQ(exits, 1);
    EXPECT_FALSE(ModuleShown());
    EXPECT_FALSE(Screen<rewardtasks::MMOUIFill>().IsOpened());
}

}  // namespace
