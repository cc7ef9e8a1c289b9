/*
 * Drives a screen manager through opening, closing and notch handling, and checks which lifecycle
 * calls reach each screen and in what order. Recording screens append their calls to one shared
 * list, and a test empties that list between steps so that each comparison covers only the latest
 * step. The screens come from a small JSON template, which has to be written and its types
 * registered before it is instantiated. The later tests use the real module's screens instead,
 * where pointer hits and the timing of a closing slide matter.
 */
#include <string>
#include <vector>

#include "engine/core/log_capture.h"
#include "engine/platform/device.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "rewardtasks/mmo_ui_base.h"
#include "rewardtasks/mmo_ui_main.h"
#include "rewardtasks/mmo_ui_manager.h"
#include "rewardtasks/mmo_ui_new_task.h"
#include "tests/rewardtasks/module_fixture.h"

namespace {

using engine::LogLevel;
using rewardtasks::MMOUIBase;
using rewardtasks::MMOUIManager;

// One list serves all recorders, so the order of calls between different screens is kept. It lives
// as long as the process, which is why SetUp clears it.
std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

// A screen that records its steps; N tells the classes apart.
template <int N>
class Recorder : public MMOUIBase {
  public:
    // Recorder<2> becomes "Recorder2", the same text as its registered type name in the template.
    static inline const std::string kName = "Recorder" + std::to_string(N);
    // The same text for every N, so it cannot tell two recorders apart; kName does that.
    static constexpr const char* kClassName = "Recorder";
    void OnInit() override { Calls().push_back(kName + ".init"); }
    void OnOpen() override { Calls().push_back(kName + ".open"); }
    void OnFocus(bool pFocus) override {
        Calls().push_back(kName + (pFocus ? ".focus" : ".blur"));
        // Runs inside the manager's own focus call, after the call is recorded, so a callback can
        // re-enter the manager halfway through a close.
        if (pFocus && onRegain) onRegain();
    }
    std::function<void()> onRegain;
    void OnClose() override {
        Calls().push_back(kName + ".close");
        // The override hides the base step, so it has to be called on explicitly or the base's
        // part of closing would be skipped.
        MMOUIBase::OnClose();
    }
};
using Top = Recorder<0>;
using Main = Recorder<1>;
using Guide = Recorder<2>;
using Overlay = Recorder<3>;  // not stacked
// Neither registered by name nor placed in the template, so a search for it finds nothing.
class Absent : public MMOUIBase {
  public:
    static constexpr const char* kClassName = "Absent";
};

class ScreenFrameworkTest : public test::ModuleFixture {
  protected:
    // The base SetUp comes first because the registry and the content folder used below belong to
    // it.
    void SetUp() override {
        ModuleFixture::SetUp();
        Calls().clear();
        auto& r = engine().registry();
        // These names must match the "type" strings in the template below.
        r.Register<Top>("Recorder0").Base("MMOUIBase");
        r.Register<Main>("Recorder1").Base("MMOUIBase");
        r.Register<Guide>("Recorder2").Base("MMOUIBase");
        r.Register<Overlay>("Recorder3").Base("MMOUIBase");
        // Only Top starts active. Guide clears AdaptIphoneX and Overlay clears IsStack, while the
        // others leave both at their defaults. The rects stretch over their parent with a zero
        // sizeDelta, so any top offset seen later was added by code.
        WriteContent(
            "screens/Test.json",
            R"({"name":"Manager","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
            {"type":"MMOUIManager"}],"children":[
            {"name":"Top","components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},{"type":"Recorder0"}]},
            {"name":"Main","active":false,"components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},{"type":"Recorder1"}]},
            {"name":"Guide","active":false,"components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
                {"type":"Recorder2","AdaptIphoneX":false}]},
            {"name":"Overlay","active":false,"components":[{"type":"RectTransform","anchorMin":[0,0],"anchorMax":[1,1],"sizeDelta":[0,0]},
                {"type":"Recorder3","IsStack":false}]}]})");
    }
    // The device model is set through a static call, so it is cleared here to keep one test's
    // phone from deciding the layout in the next.
    void TearDown() override {
        engine::Device::SetModel("");
        ModuleFixture::TearDown();
    }
    // Call this before Stack(), and after anything that must be in place when the active screens
    // initialise, such as the device model.
    MMOUIManager& Build() {
        const engine::Template* t = engine::Resources::Load("screens/Test");
        EXPECT_TRUE(t);
        manager_ = engine::Instantiate(*t)->GetComponent<MMOUIManager>();
        return *manager_;
    }
    // Hands over the recorded calls and leaves the list empty, so each check sees only what
    // happened since the previous one.
    std::vector<std::string> Take() { return std::exchange(Calls(), {}); }
    // Ordered from bottom to top: the last element is the screen that has focus.
    std::vector<MMOUIBase*> Stack() const { return manager_->FocusStack(); }

    MMOUIManager* manager_ = nullptr;
};

TEST_F(ScreenFrameworkTest, TheFocusStackTellsScreensWhenTheyLoseAndRegainTheTop) {
    MMOUIManager& m = Build();
    // A screen switched on in the template comes to life with it; one switched off, at its first opening.
    EXPECT_EQ(Take(), std::vector<std::string>{"Recorder0.init"});
    Top* top = m.OpenUI<Top>();
    Main* main = m.OpenUI<Main>();
    // Top was initialised with the template, so it only opens. Main initialises, opens, and only
    // then is Top told that it lost focus.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Recorder0.open", "Recorder1.init", "Recorder1.open",
                                                "Recorder0.blur"}));
    EXPECT_TRUE(m.IsUICovered());

    // Opening the top again: opened again, the one below hears it lose the top once more.
    m.OpenUI<Main>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Recorder1.open", "Recorder0.blur"}));
    // Main is still listed once; opening it again added no second entry.
    EXPECT_EQ(Stack(), (std::vector<MMOUIBase*>{top, main}));

    // Closing the top gives focus to the new top; closing a lower screen gives none.
    Guide* guide = m.OpenUI<Guide>();
    Take();
    // The stack is Top, Main, Guide here. Main leaves from the middle and Guide stays on top, so
    // nobody's focus changes.
    m.CloseUI<Main>();
    EXPECT_EQ(Take(), std::vector<std::string>{"Recorder1.close"});
    m.CloseUI(guide);
    EXPECT_EQ(Take(), (std::vector<std::string>{"Recorder2.close", "Recorder0.focus"}));
    // A stacked screen that is not in the stack is only switched off.
    m.CloseUI(guide);
    EXPECT_EQ(Take(), std::vector<std::string>{"Recorder2.close"});
    EXPECT_FALSE(guide->IsOpened());
    EXPECT_EQ(Stack(), std::vector<MMOUIBase*>{top});
    // OnInit ran once for each screen.
    m.OpenUI<Main>();
    EXPECT_EQ(Take(), (std::vector<std::string>{"Recorder1.open", "Recorder0.blur"}));
}

TEST_F(ScreenFrameworkTest, CloseAllClosesTheStackTopDownAndLeavesUnstackedScreens) {
    MMOUIManager& m = Build();
    m.OpenUI<Top>();
    m.OpenUI<Main>();
    m.OpenUI<Guide>();
    Overlay* overlay = m.OpenUI<Overlay>();
    Take();
    m.CloseAll();
    // Each screen briefly regains focus when the one above it closes, just before it is closed
    // itself.
    EXPECT_EQ(Take(), (std::vector<std::string>{"Recorder2.close", "Recorder1.focus", "Recorder1.close",
                                                "Recorder0.focus", "Recorder0.close"}));
    // Overlay is still open, yet it does not count as covering because it is not in the stack.
    EXPECT_FALSE(m.IsUICovered());
    EXPECT_TRUE(overlay->IsOpened());
}

TEST_F(ScreenFrameworkTest, AScreenReopenedWhileEverythingClosesStaysOpen) {
    MMOUIManager& m = Build();
    Main* main = m.OpenUI<Main>();
    Guide* guide = m.OpenUI<Guide>();
    // Regaining the top reopens the guide above it, every time.
    main->onRegain = [&m] { m.OpenUI<Guide>(); };
    // The stack starts as Main, Guide. Closing Guide gives Main focus, its callback opens Guide
    // again, and then Main closes, which leaves the reopened Guide alone.
    m.CloseAll();  // would never end if it walked the live stack
    EXPECT_FALSE(main->IsOpened());
    EXPECT_TRUE(guide->IsOpened());
    EXPECT_EQ(Stack(), std::vector<MMOUIBase*>{guide});
}

TEST_F(ScreenFrameworkTest, AClassWithoutAScreenIsLoggedAndLookedUpOnce) {
    MMOUIManager& m = Build();
    engine::LogCapture log;
    EXPECT_EQ(m.GetUI<Absent>(), nullptr);
    EXPECT_EQ(m.OpenUI<Absent>(), nullptr);
    EXPECT_EQ(m.CloseUI<Absent>(), nullptr);
    // Three failed calls leave two errors, so one of them reports nothing.
    EXPECT_EQ(log.Count(LogLevel::Error, "no screen Absent"), 2);
    // The search result is kept: a screen added later is not found.
    engine::GameObject* late =
        scene().CreateObject("Late", std::make_unique<engine::RectTransform>(), &m.transform());
    late->AddComponent<Absent>();
    EXPECT_EQ(m.GetUI<Absent>(), nullptr);
    EXPECT_FALSE(m.IsUICovered());
}

TEST_F(ScreenFrameworkTest, TheNotchInsetMovesTheTopEdgeOfAdaptingScreens) {
    // Set before Build() because Top initialises while the template is instantiated.
    engine::Device::SetModel("Phone12,1");
    MMOUIManager& m = Build();
    // offsetMax is the offset of the upper right corner from its anchor, so a negative y lowers
    // the top edge.
    auto offsetTop = [](MMOUIBase* s) {
        return static_cast<engine::RectTransform&>(s->transform()).offsetMax();
    };
    EXPECT_EQ(offsetTop(m.GetUI<Top>()).y, -80);
    // Main starts inactive and initialises on its first opening, so it is opened before it is
    // measured.
    EXPECT_EQ(offsetTop(m.OpenUI<Main>()).y, -80);
    EXPECT_EQ(offsetTop(m.OpenUI<Guide>()).y, 0);  // AdaptIphoneX cleared in the template
}

struct NotchCase {
    const char* model;
    int width, height;
    bool inset;
};

TEST(NotchTest, TheModelDecidesFirstAndTheRatioOtherwise) {
    // By ratio, 2436/1125 and 2340/1080 are both about 2.17 and get the inset, while 1920/1080 is
    // about 1.78 and does not. "Phone12" has no second number and "Phonex,1" no readable first
    // one, so both fall back to the ratio. A size of 0 by 0 must give false as well.
    const NotchCase cases[] = {
        {"Phone12,8", 1080, 1920, false},  // the model's answer stands, whatever the ratio
        {"Phone12,8", 1125, 2436, false}, {"Phone12,1", 1080, 1920, true},
        {"Phone13,2", 1080, 1920, true},  {"Phone10,3", 1080, 1920, true},
        {"Phone10,6", 1080, 1920, true},  {"Phone10,1", 1080, 1920, false},  // the ratio decides
        {"Phone10,1", 1125, 2436, true},  {"Phone9,1", 1080, 1920, false},
        {"Phone9,1", 1080, 2340, true},   {"Phone12", 1080, 1920, false},  // parts that do not read
        {"Phonex,1", 1125, 2436, true},   {"", 1125, 2436, true},
        {"", 1080, 2340, true},           {"", 1080, 1920, false},
        {"", 2436, 1125, false},  // sideways
        {"", 2340, 1080, false},          {"", 0, 0, false},
    };
    for (const NotchCase& c : cases)
        EXPECT_EQ(MMOUIBase::IsIphoneX(c.model, c.width, c.height), c.inset)
            << c.model << " " << c.width << "x" << c.height;
}

TEST_F(ScreenFrameworkTest, IsTouchUIAsksWhetherTheFirstHitUnderThePointerIsOnTheUILayer) {
    // With the guide finished, its overlay does not open on top of the main screen and take the
    // pointer hit.
    Data().FinishGuide();
    Module().Enter(0, 1);
    auto& main = Screen<rewardtasks::MMOUIMain>();
    ui_->Flush();
    auto c = static_cast<engine::RectTransform&>(main.mBtnHelp->transform()).GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their midpoint is the button's centre.
    const engine::vec2 at((c[0] + c[2]) * 0.5f);
    using Kind = engine::EventSystem::PointerInput::Kind;
    ui_->HandlePointer({Kind::Move, 0, at});
    EXPECT_TRUE(MMOUIManager::IsTouchUI());
    // Children change layer too, since the first hit may be a child graphic of the button. No new
    // pointer event follows, so the answer must reflect the current layer.
    main.mBtnHelp->gameObject().SetLayerRecursively(0);
    EXPECT_FALSE(MMOUIManager::IsTouchUI());
    Module().Exit();
    ui_->Flush();
    EXPECT_FALSE(MMOUIManager::IsTouchUI());
}

TEST_F(ScreenFrameworkTest, ALateEndOfACloseCannotShutTheScreenOpenedAgain) {
    Module().Enter(0, 1);
    auto* popup = Screens().OpenUI<rewardtasks::MMOUINewTask>();
    popup->OnClickClose();
    Run(0.1);
    Module().Exit();  // closes the popup before its closing slide ends
    Module().Enter(0, 1);
    Screens().OpenUI<rewardtasks::MMOUINewTask>();
    // Runs past the moment when the first slide would have ended. A leftover end step would close
    // the reopened popup here.
    Run(1.0);
    EXPECT_TRUE(popup->IsOpened());
}

// Opened again while its closing slide still runs, with no close in between: the slide-out stops,
// and the screen stays open with its panel slid in.
TEST_F(ScreenFrameworkTest, OpeningDuringTheClosingSlideStopsIt) {
    Module().Enter(0, 1);
    auto* popup = Screens().OpenUI<rewardtasks::MMOUINewTask>();
    Run(0.5);
    popup->OnClickClose();
    Run(0.1);
    Screens().OpenUI<rewardtasks::MMOUINewTask>();
    // Long enough for both the stopped slide-out and the new slide-in to show their final effect
    // on position and alpha.
    Run(1.0);
    EXPECT_TRUE(popup->IsOpened());
    EXPECT_EQ(popup->mRctBg->anchoredPosition().y, 0.0f);
    EXPECT_EQ(popup->mCvsBg->alpha(), 1.0f);
}

}  // namespace
