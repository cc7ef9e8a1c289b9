/*
 * Exercises the form, help and loading screens of the reward module by tapping their buttons and
 * stepping time. The form works on a copy of the stored name and sex, which reach the record only
 * on submit. The loading screen has two phases: a slow creep that ends just short of full and
 * reports that initialisation is done, then a quick completion once the host starts the game.
 * Screens close with an animation, so a case has to run time before it checks that one is gone.
 */
#include <string>
#include <vector>

#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_ui_fill.h"
#include "rewardtasks/mmo_ui_help.h"
#include "rewardtasks/mmo_ui_loading.h"
#include "rewardtasks/mmo_ui_main.h"
#include "tests/rewardtasks/module_fixture.h"

namespace {

using rewardtasks::MMOUIFill;
using rewardtasks::MMOUIHelp;
using rewardtasks::MMOUILoading;

class FormScreensTest : public test::ModuleFixture {
  protected:
    void SetUp() override {
        ModuleFixture::SetUp();
        // The guide is marked finished up front, so these cases begin from the state of a player
        // who is past it.
        Data().FinishGuide();
    }
    void TearDown() override {
        // The opener set by a test may refer to that test's locals, so it is dropped before the
        // base class tears the rest down.
        engine::Device::SetUrlOpener(nullptr);
        ModuleFixture::TearDown();
    }
    MMOUIFill& Form() { return Screen<MMOUIFill>(); }
    MMOUIFill& OpenForm() {
        // The module is entered first, and the form is then opened on top of it.
        Module().Enter(0, 1);
        return *Screens().OpenUI<MMOUIFill>();
    }
    void Type(engine::InputField& input, const std::string& text) {
        // The tap gives the input focus, which the text needs to reach it; Return then ends the
        // editing.
        Tap(input);
        ui_->events().ProcessTextInput(text);
        ui_->events().ProcessKey(engine::UiKey::Return);
    }
};

TEST_F(FormScreensTest, TheFormStartsFromTheRecordAndStoresNothingUntilSubmitted) {
    Data().SetUsername("Ada");
    // In this record 0 is female and 1 is male.
    Data().SetSex(0);
    MMOUIFill& form = OpenForm();
    EXPECT_EQ(form.mIptUsername->text(), "Ada");
    EXPECT_TRUE(form.mGobFemale->activeSelf());
    EXPECT_FALSE(form.mGobMale->activeSelf());
    // The panel stands 40 units left and slides up from -160 in 0.3 s, x unchanged.
    EXPECT_EQ(form.mRctBg->anchoredPosition(), engine::vec2(-40, -160));
    Run(0.3);
    EXPECT_NEAR(form.mRctBg->anchoredPosition().y, 0, 1e-2);
    EXPECT_EQ(form.mRctBg->anchoredPosition().x, -40);
    EXPECT_NEAR(form.mCvsBg->alpha(), 1, 1e-3);

    EXPECT_TRUE(Tap(*form.mBtnMale));
    EXPECT_TRUE(form.mGobMale->activeSelf());
    EXPECT_FALSE(form.mGobFemale->activeSelf());
    // Typed but never submitted, so the record must still read "Ada" after closing.
    Type(*form.mIptUsername, "ra");
    EXPECT_TRUE(Tap(*form.mBtnClose));
    // Long enough for the closing animation to end.
    Run(0.35);
    EXPECT_FALSE(form.IsOpened());
    EXPECT_EQ(Data().Sex(), 0);
    EXPECT_EQ(Data().Username(), "Ada");
    // The chosen sex is kept, but the next opening shows the record again.
    EXPECT_EQ(form.ChosenSex(), 1);
    Screens().OpenUI<MMOUIFill>();
    EXPECT_EQ(form.mIptUsername->text(), "Ada");
    EXPECT_TRUE(form.mGobFemale->activeSelf());
}

TEST_F(FormScreensTest, SubmittingStoresNameAndSexRefreshesTheMainScreenAndCloses) {
    std::vector<std::string> events;
    // Only the third argument of the event is kept, which is the part that names the action.
    Module().OnEvengLog.Add(
        [&](const std::string&, const std::string&, const std::string& v) { events.push_back(v); });
    MMOUIFill& form = OpenForm();
    Type(*form.mIptUsername, "Grace");
    Tap(*form.mBtnFemale);
    EXPECT_TRUE(Tap(*form.mBtnSubmit));
    EXPECT_EQ(Data().Username(), "Grace");
    EXPECT_EQ(Data().Sex(), 0);
    EXPECT_EQ(Restart().Username(), "Grace");
    auto& main = Screen<rewardtasks::MMOUIMain>();
    EXPECT_EQ(main.mTxtUsername->text(), "Grace");
    EXPECT_TRUE(main.mGobFemale->activeSelf());
    EXPECT_EQ(events.back(), "Name_Submit");
    // Submitting stores at once, but the form stays open until its closing animation has run.
    EXPECT_TRUE(form.IsOpened());
    Run(0.35);
    EXPECT_FALSE(form.IsOpened());

    // An empty input stores an empty name.
    Screens().OpenUI<MMOUIFill>();
    form.mIptUsername->SetText("");
    form.OnClickSubmit();
    EXPECT_EQ(Data().Username(), "");
}

// An empty text hides the whole input object, and a later text brings it back.
TEST_F(FormScreensTest, SetInputShowsTheInputOnlyWithAText) {
    MMOUIFill& form = OpenForm();
    form.SetInput("");
    EXPECT_FALSE(form.mIptUsername->gameObject().activeSelf());
    EXPECT_EQ(form.mIptUsername->text(), "");
    form.SetInput("Lin");
    EXPECT_TRUE(form.mIptUsername->gameObject().activeSelf());
    EXPECT_EQ(form.mIptUsername->text(), "Lin");
}

TEST_F(FormScreensTest, TheContactLinkIsAnEncodedWebAddress) {
    std::vector<std::string> opened;
    engine::Device::SetUrlOpener([&](const std::string& url) {
        opened.push_back(url);
        // Reports success without opening anything, so the address is only recorded.
        return true;
    });
    Module().Enter(0, 1);
    auto* help = Screens().OpenUI<MMOUIHelp>();
    EXPECT_TRUE(Tap(*help->mBtnContact));
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0], MMOUIHelp::ContactLink(engine::Device::productName()));
    EXPECT_EQ(MMOUIHelp::ContactLink("Shadow step & co"),
              "https://support.shadowstep.example/contact?topic=Reward%20tasks&game=Shadowstep%26co");
    EXPECT_TRUE(Tap(*help->mBtnClose));
    Run(0.35);
    EXPECT_FALSE(help->IsOpened());
}

TEST_F(FormScreensTest, TheFirstLoadingCreepsForTenSecondsAndLaterOnesForOne) {
    // The order matters: the first pass stores that a loading has taken place, which is what makes
    // the second pass the short one.
    for (const bool first : {true, false}) {
        SCOPED_TRACE(first);
        int initDone = 0;
        Module().Init([&] { ++initDone; });
        auto& loading = Screen<MMOUILoading>();
        EXPECT_EQ(loading.mGobFirstSign->activeSelf(), first);
        EXPECT_EQ(loading.mImgProgress->fillAmount(), 0);
        const double creep = first ? 10 : 1;
        // Stops 0.1 s before the end of the creep, where the callback must not have come yet; the
        // 0.15 s that follow carry it 0.05 s past the end.
        Run(creep - 0.1);
        EXPECT_EQ(initDone, 0);
        EXPECT_LT(loading.mImgProgress->fillAmount(), 0.97f);
        Run(0.15);
        EXPECT_EQ(initDone, 1);
        // The bar stops within a range rather than at a fixed value, so the expected label is
        // computed from where it stopped; 0.95 would give "95%".
        const float reached = loading.mImgProgress->fillAmount();
        EXPECT_GE(reached, 0.93f);
        EXPECT_LE(reached, 0.97f);
        char expected[16];
        std::snprintf(expected, sizeof expected, "%.0f%%", reached * 100.0);
        EXPECT_EQ(loading.mTxtProgress->text(), expected);

        // The host starts the game: the bar completes in 0.5 s and the module closes.
        Module().StartGame(nullptr, false, 0, 1);
        // 0.45 s is just inside the 0.5 s completion and the next 0.1 s takes it beyond.
        Run(0.45);
        EXPECT_TRUE(loading.IsOpened());
        Run(0.1);
        EXPECT_FALSE(loading.IsOpened());
        EXPECT_EQ(loading.mTxtProgress->text(), "100%");
        EXPECT_FALSE(ModuleShown());
        EXPECT_TRUE(Data().HasFirstLoaded());
    }
}

TEST_F(FormScreensTest, StartingHalfWayThroughTheFirstRunCutsItShort) {
    int initDone = 0, checkOver = 0;
    Module().Init([&] { ++initDone; });
    auto& loading = Screen<MMOUILoading>();
    Run(5);
    // The exact position after 5 of the 10 seconds is left open, and later checks are made
    // relative to it.
    const float half = loading.mImgProgress->fillAmount();
    EXPECT_GT(half, 0.4f);
    Module().StartGame([&] { ++checkOver; }, false, 0, 1);
    Run(0.25);
    // Halfway through the 0.5 s completion, half of the remaining distance is covered: from 0.48
    // the bar would be at 0.74.
    EXPECT_NEAR(loading.mImgProgress->fillAmount(), half + (1 - half) * 0.5f, 0.02f);
    Run(0.3);
    EXPECT_FALSE(loading.IsOpened());
    EXPECT_EQ(loading.mImgProgress->fillAmount(), 1);
    // Runs well past the time the creep would have ended, to show that its callback was cancelled
    // and not just delayed.
    Run(10);
    EXPECT_EQ(initDone, 0);
    EXPECT_EQ(checkOver, 1);
}

}  // namespace
