#include <string>
#include <vector>

#include "engine/render/ui_draw_list.h"
#include "engine/scene/template.h"
#include "engine/storage/json.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/input_field.h"
#include "rewardtasks/mmo_guide_input.h"
#include "rewardtasks/mmo_guide_tap.h"
#include "rewardtasks/mmo_hole_img.h"
#include "rewardtasks/mmo_ui_fill.h"
#include "rewardtasks/mmo_ui_guide.h"
#include "rewardtasks/mmo_ui_main.h"
#include "tests/rewardtasks/module_fixture.h"

namespace {

using rewardtasks::MMOGuideInput;
using rewardtasks::MMOGuideTap;
using rewardtasks::MMOUIFill;
using rewardtasks::MMOUIGuide;
using rewardtasks::MMOUIMain;

class GuideTest : public test::ModuleFixture {
  protected:
    MMOUIGuide& Guide() { return Screen<MMOUIGuide>(); }
    MMOGuideTap& TapStep(int i) { return *dynamic_cast<MMOGuideTap*>(Guide().Steps().at(i)); }
    MMOGuideInput& InputStep() { return *dynamic_cast<MMOGuideInput*>(Guide().Steps().at(1)); }
    std::vector<bool> StepsShown() {
        std::vector<bool> shown;
        for (auto* s : Guide().Steps()) shown.push_back(s->gameObject().activeSelf());
        return shown;
    }
    // Taps the middle of the step's hole: its own button there takes the tap.
    bool TapHole(MMOGuideTap& step) { return Tap(*step.mRctFocusArea); }
    void Type(engine::InputField& input, const std::string& text) {
        Tap(input);
        ui_->events().ProcessTextInput(text);
        ui_->events().ProcessKey(engine::UiKey::Return);
    }
};

TEST_F(GuideTest, FourTapsAndANameFinishTheGuideBeforeTheModuleExits) {
    int checkOver = 0;
    bool savedAtExit = false;
    Module().OnExit.Add(
        [&] { savedAtExit = engine::Json::parse(StoredRecord())["mIsGuideFinished"] == true; });
    Module().StartGame([&] { ++checkOver; }, true, 0, 1);
    ASSERT_TRUE(Guide().IsOpened());
    ASSERT_EQ(Guide().Steps().size(), 5u);
    EXPECT_EQ(StepsShown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(TapStep(0).mGobTip->activeSelf());

    // Step 0 over the edit button: the form opens with its own input hidden.
    EXPECT_TRUE(TapHole(TapStep(0)));
    MMOUIFill& form = Screen<MMOUIFill>();
    ASSERT_TRUE(form.IsOpened());
    EXPECT_FALSE(form.mIptUsername->gameObject().activeSelf());
    EXPECT_EQ(Guide().CurrentStep(), 1);

    // Step 1: the guide's input shows after 0.3 s; an empty entry keeps the step.
    engine::InputField& input = *InputStep().mIptUsername;
    EXPECT_FALSE(input.gameObject().activeSelf());
    Run(0.25);
    EXPECT_FALSE(input.gameObject().activeSelf());
    Run(0.1);
    ASSERT_TRUE(input.gameObject().activeSelf());
    Type(input, "");
    EXPECT_EQ(Guide().CurrentStep(), 1);
    Type(input, "Ada");
    EXPECT_EQ(Guide().CurrentStep(), 2);
    EXPECT_TRUE(form.mIptUsername->gameObject().activeSelf());
    EXPECT_EQ(form.mIptUsername->text(), "Ada");

    // Step 2 submits the form.
    Run(0.3);
    EXPECT_TRUE(TapHole(TapStep(2)));
    EXPECT_EQ(Data().Username(), "Ada");
    Run(0.35);
    EXPECT_FALSE(form.IsOpened());

    // Step 3 leaves the main screen; step 4 ends the guide and the module.
    EXPECT_TRUE(TapHole(TapStep(3)));
    EXPECT_FALSE(Screen<MMOUIMain>().IsOpened());
    EXPECT_TRUE(ModuleShown());
    EXPECT_FALSE(Data().IsGuideFinished());
    EXPECT_TRUE(TapHole(TapStep(4)));
    EXPECT_TRUE(Data().IsGuideFinished());
    EXPECT_TRUE(savedAtExit);
    EXPECT_EQ(checkOver, 1);
    EXPECT_FALSE(ModuleShown());
    EXPECT_FALSE(Guide().IsOpened());
    EXPECT_FALSE(Screens().IsUICovered());
    EXPECT_TRUE(Restart().IsGuideFinished());
    Module().StartGame([&] { ++checkOver; }, true, 0, 2);
    EXPECT_EQ(checkOver, 2);
    EXPECT_FALSE(ModuleShown());
}

TEST_F(GuideTest, OnlyTheShowingStepCanCompleteAndATapStepWaitsForItsTurn) {
    Module().Enter(0, 1);
    // A tap step's button does nothing before its step was switched on.
    EXPECT_FALSE(TapStep(3).Enabled());
    TapStep(3).OnClickExcute();
    EXPECT_EQ(Guide().CurrentStep(), 0);
    // A step that is not the current one cannot complete, even once enabled.
    TapStep(3).EnableStep();
    TapStep(3).OnClickExcute();
    EXPECT_EQ(Guide().CurrentStep(), 0);
    EXPECT_FALSE(Screen<MMOUIFill>().IsOpened());
    TapStep(0).OnClickExcute();
    EXPECT_EQ(Guide().CurrentStep(), 1);
    // Step 0 again (a second tap on a stale button) changes nothing.
    TapStep(0).OnClickExcute();
    EXPECT_EQ(Guide().CurrentStep(), 1);
}

TEST_F(GuideTest, AnInputStepThatEndsEarlyNeverShowsItsInputAgain) {
    Module().Enter(0, 1);
    TapStep(0).OnClickExcute();
    Run(0.1);
    InputStep().gameObject().SetActive(false);
    Run(0.5);
    EXPECT_FALSE(InputStep().mIptUsername->gameObject().activeSelf());
}

TEST_F(GuideTest, AGuideReopenedPartWayStartsOverAtTheFirstStep) {
    Module().Enter(0, 1);
    TapStep(0).OnClickExcute();
    InputStep().OnInputEnd("Ada");
    ASSERT_EQ(Guide().CurrentStep(), 2);
    Module().Exit();
    Module().Enter(0, 1);
    EXPECT_EQ(Guide().CurrentStep(), 0);
    EXPECT_EQ(StepsShown(), (std::vector<bool>{true, false, false, false, false}));
    EXPECT_TRUE(TapHole(TapStep(0)));
    EXPECT_EQ(Guide().CurrentStep(), 1);
}

// An overlay inside a circular mask covers everything but the circle, and a tap inside the circle
// reaches the button behind the mask.
TEST_F(GuideTest, TheHoleDrawsAroundItsShapeAndLetsTapsThrough) {
    WriteContent("screens/Hole.json", R"({"name":"Root","components":[
        {"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},{"type":"Canvas"}],
      "children":[
        {"name":"Behind","components":[{"type":"RectTransform","sizeDelta":[200,200]},
          {"type":"Image","color":"#00FF00"},{"type":"Button"}]},
        {"name":"Hole","components":[{"type":"RectTransform","sizeDelta":[200,200]},
          {"type":"Image","sprite":"circle"},{"type":"MMOHole","showMaskGraphic":false}],
         "children":[{"name":"Overlay","components":[{"type":"RectTransform","sizeDelta":[4000,4000]},
          {"type":"MMOHoleImg","color":[0,0,0,0.7]}]}]}]})");
    const engine::Template* t = engine::Resources::Load("screens/Hole");
    ASSERT_TRUE(t);
    engine::GameObject* root = engine::Instantiate(*t);
    ASSERT_TRUE(root);
    int clicks = 0;
    root->transform().Find("Behind")->gameObject().GetComponent<engine::Button>()->onClick.AddListener(
        [&] { ++clicks; });

    const engine::UiDrawList& list = ui_->Flush();
    int overlays = 0;
    for (const engine::UiDrawCmd& cmd : list.commands)
        if (cmd.stencil == engine::UiStencil::TestNotEqual) {
            ++overlays;
            EXPECT_EQ(cmd.stencilRef, 1);
        }
    EXPECT_EQ(overlays, 1);
    EXPECT_TRUE(TapAt({540, 960}));
    EXPECT_EQ(clicks, 1);
    // Outside the circle the overlay lets taps through too; nothing is behind it there.
    EXPECT_FALSE(TapAt({100, 100}));
}

}  // namespace
