/*
 * Sends simulated presses, moves, releases and frames to the UI listener widgets, and checks what
 * reaches their callbacks and how the controls look afterwards. Each test sets up its controls,
 * registers callbacks through a listener's static function or a component's field, then compares a
 * local counter or log with the expected sequence. The order of registrations matters, because
 * some listeners keep the last callback and the slider keeps the first. The drop-down fixture
 * writes its template to disk before building the widget, and the tip fixture pins the device
 * language, which it must release again because that setting is global.
 */
#include <gtest/gtest.h>

#include <fstream>

#include "engine/core/log_capture.h"
#include "engine/input/pointer_router.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "engine/ui/vertical_layout_group.h"
#include "game/device_language.h"
#include "game/language_config.h"
#include "tests/ui/ui_screen_fixture.h"
#include "ui/screens/guide_click.h"
#include "ui/screens/popup_tips_panel.h"
#include "ui/widgets/click_listener.h"
#include "ui/widgets/drag_listener.h"
#include "ui/widgets/drop_down_listener.h"
#include "ui/widgets/new_drop_down_item.h"
#include "ui/widgets/outline_listener.h"
#include "ui/widgets/pointer_down_listener.h"
#include "ui/widgets/pointer_up_listener.h"
#include "ui/widgets/press_hide.h"
#include "ui/widgets/slider_listener.h"
#include "ui/widgets/toggle_listener.h"
#include "ui/widgets/update_component.h"

namespace {

using engine::vec2;
using engine::vec3;
using ui::ClickListener;

class ListenerTest : public test::UiScreenTest {
  protected:
    // Counts the clicks a callback receives, checking the node and parameter it is given.
    ClickListener::OnClickCallBack Counter(int& clicks, engine::Transform* node, int param) {
        // The counter is held by reference, so the test's local must outlive each click that can
        // still arrive; the node and the parameter are copied into the closure.
        return [&clicks, node, param](engine::Transform* t, const std::any& p) {
            EXPECT_EQ(t, node);
            // The cast throws std::bad_any_cast when the parameter was stored as another type, so
            // a registration checked by this callback has to pass an int.
            EXPECT_EQ(std::any_cast<int>(p), param);
            ++clicks;
        };
    }
};

TEST_F(ListenerTest, APressGrowsTheButtonAndTheClickRestoresItAndCallsBack) {
    engine::RectTransform& btn = Control("btn");
    // Starting from 2 instead of 1 tells a restored scale apart from one that is merely reset to
    // 1.
    btn.SetLocalScale(vec3(2));
    int clicks = 0;
    ClickListener::AddCallBack(&btn, Counter(clicks, &btn, 7), 7);

    world_.Press(kCentre);
    // Growth is relative: 2 times 1.1 is 2.2, whereas adding a fixed 0.1 would give 2.1.
    EXPECT_EQ(btn.localScale(), vec3(2.2f));
    world_.Release(kCentre);
    EXPECT_EQ(btn.localScale(), vec3(2));
    EXPECT_EQ(clicks, 1);

    // Press, slide off, slide back, release: shrunk back at the exit; the click restores no scale
    // that no press saved and calls back once.
    world_.Press(kCentre);
    world_.Move(kOff);
    EXPECT_EQ(btn.localScale(), vec3(2));
    world_.Move(kCentre);
    EXPECT_EQ(btn.localScale(), vec3(2));
    world_.Release(kCentre);
    EXPECT_EQ(btn.localScale(), vec3(2));
    EXPECT_EQ(clicks, 2);

    // A press released elsewhere is no click.
    world_.Press(kCentre);
    world_.Release(kOff);
    EXPECT_EQ(btn.localScale(), vec3(2));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ListenerTest, SetEnableSwitchesTheEngineButtonAndADisabledButtonNeitherGrowsNorCallsBack) {
    engine::RectTransform& btn = Control("btn");
    // The engine button sits on the same object and has a counter of its own, so one tap shows
    // whether both click paths are open or shut together.
    auto* button = btn.gameObject().AddComponent<engine::Button>();
    int engineClicks = 0;
    button->onClick.AddListener([&] { ++engineClicks; });
    int clicks = 0;
    ClickListener* l = ClickListener::AddCallBack(&btn, Counter(clicks, &btn, 0), 0);

    // The flag changes from true to false here, and that change is what passes the switch on to
    // the engine button.
    l->SetEnable(false);
    EXPECT_FALSE(button->enabled());
    Tap(kCentre);
    EXPECT_EQ(btn.localScale(), vec3(1));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(engineClicks, 0);

    // Switched on directly, the button now disagrees with the listener, whose flag is still false;
    // this is the state in which a repeated SetEnable(false) shows that it does nothing.
    button->SetEnabled(true);
    l->SetEnable(false);  // no change of the flag: the button is left as it is
    EXPECT_TRUE(button->enabled());
    // Both are off again, so the enabled state found below can come from the new registration
    // alone.
    button->SetEnabled(false);

    // Re-registering switches the listener, and with it the button, back on.
    ClickListener::AddCallBack(&btn, Counter(clicks, &btn, 5), 5);
    // The pointer from the first registration is still the one to ask: registering again updates
    // the existing component and does not replace it.
    EXPECT_TRUE(l->Enable);
    EXPECT_TRUE(button->enabled());
    Tap(kCentre);
    // The taps made while disabled left no trace, so the count is 1. The old callback, which
    // expects the parameter 0, would fail its own check if it still ran with 5.
    EXPECT_EQ(clicks, 1);
    EXPECT_EQ(engineClicks, 1);
}

TEST_F(ListenerTest, EachControlHasOneRegistrationAndTheLastWins) {
    engine::RectTransform& btn = Control("btn");
    std::vector<std::string> calls;
    ClickListener::AddCallBack(&btn, [&](engine::Transform*, const std::any&) { calls.push_back("first"); });
    ClickListener::AddCallBack(&btn, [&](engine::Transform*, const std::any&) { calls.push_back("second"); });
    Tap(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"second"}));
    EXPECT_EQ(btn.gameObject().GetComponents<ClickListener>().size(), 1u);

    // A callback that re-registers its own button takes effect from the next click.
    ClickListener::AddCallBack(&btn, [&](engine::Transform* t, const std::any&) {
        calls.push_back("self");
        // This replaces the callback while it is running. The inner closure refers to the test's
        // own vector and to nothing stored in the outer closure, so it stays valid once the outer
        // one is gone.
        ClickListener::AddCallBack(t, [&](engine::Transform*, const std::any&) { calls.push_back("next"); });
    });
    // The first tap logs "self" and installs the new callback; the second logs "next". A
    // replacement that took effect at once would log both on the first tap.
    Tap(kCentre);
    Tap(kCentre);
    EXPECT_EQ(calls, (std::vector<std::string>{"second", "self", "next"}));
}

TEST_F(ListenerTest, ToggleReportsItsChangesToTheLastRegistration) {
    engine::RectTransform& node = Control("toggle");
    auto* toggle = node.gameObject().AddComponent<engine::Toggle>();
    std::vector<std::string> log;
    // A null callback is accepted, and the listener returned here is the one that the later
    // registrations update, so it can still be used at the end of the test.
    ui::ToggleListener* t = ui::ToggleListener::SetToggleCallBack(&node, nullptr);
    Tap(kCentre);  // no callback: nothing reported
    EXPECT_TRUE(toggle->isOn());
    // This registration is overwritten before any tap, so an "a" entry in the log would mean that
    // the old callback is still connected.
    ui::ToggleListener::SetToggleCallBack(
        &node, [&](engine::Transform*, const std::any&, bool v) { log.push_back(v ? "a1" : "a0"); });
    ui::ToggleListener::SetToggleCallBack(
        &node,
        [&](engine::Transform* n, const std::any& p, bool v) {
            EXPECT_EQ(n, &node);
            EXPECT_EQ(std::any_cast<int>(p), 3);
            log.push_back(v ? "b1" : "b0");
        },
        3);
    // The earlier tap left the toggle on, so this one turns it off and logs "b0". SetIsOn(true)
    // then logs "b1": a change made from code is reported like a tap.
    Tap(kCentre);
    toggle->SetIsOn(true);
    // The toggle is already on, yet a second "b1" follows: a direct call passes its value on
    // without comparing it with the current state.
    t->CallBack(true);
    EXPECT_EQ(log, (std::vector<std::string>{"b0", "b1", "b1"}));
    EXPECT_EQ(std::any_cast<int>(t->GetParam()), 3);
    EXPECT_EQ(node.gameObject().GetComponents<ui::ToggleListener>().size(), 1u);
}

TEST_F(ListenerTest, ToggleListenerWithoutACallbackReportsNothingAndCallBackLogs) {
    engine::RectTransform& node = Control("toggle");
    node.gameObject().AddComponent<engine::Toggle>();
    ui::ToggleListener* t = ui::ToggleListener::SetToggleCallBack(&node, nullptr);
    // Capturing starts after the registration, so the one error counted below comes from CallBack
    // itself.
    engine::LogCapture log;
    t->CallBack(true);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no callback"), 1);
}

TEST_F(ListenerTest, SliderKeepsItsFirstRegistrationAndReportsAtRelease) {
    // The track is 400 wide around the centre, so it runs from -200 to +200 and the offsets used
    // below turn into fractions of it.
    engine::RectTransform& node = Control("slider", kCentre, vec2(400, 60));
    std::vector<float> values;
    auto* sl = ui::SliderListener::SetSliderListenerCallBack(
        &node, [&](engine::Transform* n, const std::any&, float v) {
            EXPECT_EQ(n, &node);
            values.push_back(v);
        });
    // Unlike the click and toggle listeners, this one ignores a second registration. A -1 among
    // the values would show that it had replaced the first or joined it.
    ui::SliderListener::SetSliderListenerCallBack(
        &node, [&](engine::Transform*, const std::any&, float) { values.push_back(-1); });
    ASSERT_NE(sl->slider(), nullptr);  // added at the first registration
    EXPECT_EQ(node.gameObject().GetComponents<engine::Slider>().size(), 1u);

    world_.Press(kCentre + vec2(-100, 0));  // a quarter along the track
    world_.Move(kCentre + vec2(100, 0));    // three quarters
    EXPECT_TRUE(values.empty());            // nothing while dragging
    world_.Release(kCentre + vec2(100, 0));
    // Fatal on purpose: the next line indexes the vector, which must not be empty.
    ASSERT_EQ(values.size(), 1u);
    // The release at +100 gives (100 + 200) / 400 = 0.75. The tolerance allows for rounding on the
    // way from a position to a value.
    EXPECT_NEAR(values[0], 0.75f, 1e-4f);

    sl->SetValue(0.25f);
    EXPECT_FLOAT_EQ(sl->slider()->value(), 0.25f);
}

TEST_F(ListenerTest, DragAndPointerListenersForwardTheEngineEvents) {
    engine::RectTransform& area = Control("area");
    std::vector<std::string> log;
    // The callbacks are passed in the order drag, begin, end, while the events arrive as begin,
    // drag, end; swapping two arguments still compiles, as they have the same signature.
    ui::DragListener::AddCallBack(
        &area, [&](const engine::PointerEventData&) { log.push_back("drag"); },
        [&](const engine::PointerEventData& e) {
            // The drag starts only after the pointer has moved, but the press position must still
            // be where the pointer went down.
            EXPECT_EQ(e.pressPosition, kCentre);
            log.push_back("begin");
        },
        [&](const engine::PointerEventData&) { log.push_back("end"); });
    world_.Press(kCentre);
    // This first move both begins the drag and counts as a drag, so two moves give "begin",
    // "drag", "drag".
    world_.Move(kCentre + vec2(30, 0));
    world_.Move(kCentre + vec2(60, 0));
    world_.Release(kCentre + vec2(60, 0));
    EXPECT_EQ(log, (std::vector<std::string>{"begin", "drag", "drag", "end"}));

    // A release reaches an up listener that sits alone on its object.
    engine::RectTransform& down = Control("down", vec2(200, 300));
    // The two controls are 600 apart, so each tap reaches just one of them and the log shows which
    // listener answered.
    engine::RectTransform& up = Control("up", vec2(800, 300));
    log.clear();
    ui::PointerDownListener::SetCallBack(&down,
                                         [&](const engine::PointerEventData&) { log.push_back("down"); });
    ui::PointerUpListener::SetCallBack(&up, [&](const engine::PointerEventData&) { log.push_back("up"); });
    Tap(vec2(200, 300));
    Tap(vec2(800, 300));
    EXPECT_EQ(log, (std::vector<std::string>{"down", "up"}));
}

TEST_F(ListenerTest, OutlineShowsWhilePressedAndGuideClickForwardsToTheCoveredButton) {
    engine::RectTransform& node = Control("o", vec2(300, 300));
    engine::GameObject* outline = engine::CreateGameObject("outline", &node);
    // Hidden by the test itself before the registration, so that its appearance during the press
    // must be the listener's doing.
    outline->SetActive(false);
    int clicks = 0;
    ui::OutlineListener::AddCallBack(
        &node, [&](engine::Transform*, const std::any&) { ++clicks; }, outline);
    world_.Press(vec2(300, 300));
    EXPECT_TRUE(outline->activeSelf());
    // The growth is a twentieth here, half of what ClickListener applies.
    EXPECT_EQ(node.localScale(), vec3(1.05f));
    world_.Release(vec2(300, 300));
    EXPECT_FALSE(outline->activeSelf());
    EXPECT_EQ(node.localScale(), vec3(1));
    EXPECT_EQ(clicks, 1);

    // The guide's tap area lies over the button it forwards to.
    engine::RectTransform& target = Control("target");
    // The click listener sits on a child of the target, while the guide is given the parent:
    // forwarding has to look below the object it is handed.
    engine::RectTransform& button = Control("button", kCentre, vec2(100), &target);
    std::vector<std::string> order;
    ClickListener::AddCallBack(
        &button, [&](engine::Transform* t, const std::any&) { order.push_back(t->gameObject().name()); });
    // At 400 across it covers the 100 wide button completely, so the tap lands on the guide's area
    // and reaches the button by forwarding alone.
    engine::RectTransform& area = Control("area", kCentre, vec2(400));
    ui::GuideClick::AddCallBack(&area, &target, [&](engine::Transform* t, const std::any&) {
        order.push_back(t->gameObject().name());
    });
    Tap(kCentre);
    // The covered button is called before the guide's own callback, and each receives its own
    // node.
    EXPECT_EQ(order, (std::vector<std::string>{"button", "area"}));
}

TEST_F(ListenerTest, UpdateComponentCallsBackInWholeMultiplesOfItsFrame) {
    engine::GameObject* go = engine::CreateGameObject("u");
    auto* u = go->AddComponent<ui::UpdateComponent>();
    std::vector<float> calls;
    u->CallBack = [&](engine::Transform*, const std::any&, float elapsed) { calls.push_back(elapsed); };
    world_.Frame(0.01);  // the first frame after switching on calls back at once
    ASSERT_EQ(calls.size(), 1u);
    // Switching on counts as one period already elapsed: 0.5 + 0.01 holds one whole period, and
    // the callback gets that 0.5 and not the frame's 0.01.
    EXPECT_FLOAT_EQ(calls[0], 0.5f);
    // A frame of 2.4 periods gives one call of two periods and keeps the rest: with a 0.5 s period, a
    // 1.2 s frame calls back with 1.0 and keeps 0.2. Frames are capped at 0.1 s, so the period is
    // scaled down by ten.
    u->TimeFrame = 0.05f;
    // Called by hand so that the head start is set again from the new period. It also drops the
    // 0.01 left over from before, which would otherwise make the remainder below 0.03.
    u->OnEnable();
    calls.clear();
    world_.Frame(0.07);  // 0.05 from the switch-on and 0.07: 2.4 periods
    ASSERT_EQ(calls.size(), 1u);
    // 0.05 + 0.07 = 0.12, which holds two periods of 0.05; they are reported as a single 0.1 and
    // 0.02 is kept.
    EXPECT_NEAR(calls[0], 0.1f, 1e-6f);
    EXPECT_NEAR(u->accumulator(), 0.02f, 1e-6f);
    world_.Frame(0.02);
    EXPECT_EQ(calls.size(), 1u) << "0.04 s is below one period";
    world_.Frame(0.01);
    ASSERT_EQ(calls.size(), 2u);
    // The remainder is carried from frame to frame: 0.02 + 0.02 + 0.01 makes one period of 0.05.
    EXPECT_NEAR(calls[1], 0.05f, 1e-6f);
}

TEST_F(ListenerTest, PressHideHidesItsObjectAtTheFirstPress) {
    engine::PointerRouter router;
    // The stage number is kept for the removal at the end: the router is a local, while the engine
    // in the fixture lives on after it.
    int stage = router.AttachTo(world_.engine());
    engine::GameObject* hint = engine::CreateGameObject("hint");
    hint->AddComponent<ui::PressHide>();
    // Frames without a press must leave the hint visible; otherwise hiding it after a delay would
    // pass the test too.
    world_.Frames(3);
    EXPECT_TRUE(hint->activeSelf());
    // The press is at kOff and nothing places the hint there, so it need not hit the object.
    // Queuing alone changes nothing; the event is handled in the frame that follows.
    router.Queue({engine::PointerEvent::Type::Down, 0, kOff, vec2(0)});
    world_.Frame();
    EXPECT_FALSE(hint->activeSelf());
    world_.engine().RemoveStage(stage);
}

// The drop-down is built from a template, as its rows are copies of a template's row.
class DropDownTest : public ListenerTest {
  protected:
    void SetUp() override {
        ListenerTest::SetUp();
        // An output stream does not create missing folders, so the directory has to exist before
        // the template is written.
        std::filesystem::create_directories(content_.path() / "ui");
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before the template is loaded below.
        std::ofstream(content_.path() / "ui/DropDown.json") << R"({
          "name": "DropDown",
          "components": [{"type": "RectTransform", "sizeDelta": [400, 80]}, {"type": "Image"},
                         {"type": "DropDownListener", "Content": "List", "Item": "List/Rows/Item",
                          "Label": "Label"}],
          "children": [
            {"name": "Label", "components": [{"type": "RectTransform"}, {"type": "Text", "raycastTarget": false}]},
            {"name": "List", "active": false,
             "components": [{"type": "RectTransform", "anchoredPosition": [0, -400], "sizeDelta": [400, 10]}],
             "children": [{"name": "Rows",
               "components": [{"type": "RectTransform", "sizeDelta": [400, 10]},
                              {"type": "VerticalLayoutGroup", "spacing": 4, "padding": [0, 0, 6, 0]}],
               "children": [{"name": "Item",
                 "components": [{"type": "RectTransform", "sizeDelta": [400, 50]}, {"type": "Image"}],
                 "children": [{"name": "Text", "components": [{"type": "RectTransform"}, {"type": "Text"}]}]}]}]}]})";
        // The temporary folder supplies the drop-down and is listed next to the game's own
        // content. The cache is cleared afterwards so that nothing loaded under earlier roots is
        // used.
        engine::Resources::SetRoots({content_.path(), test::GameWorld::ContentDir()});
        engine::Resources::ClearCache();
        engine::GameObject* go =
            engine::Instantiate(*engine::Resources::Load("ui/DropDown"), &canvasObject_->transform());
        // A fatal failure in SetUp makes gtest skip the test body, so the tests cannot run with a
        // null drop_.
        ASSERT_NE(go, nullptr);
        drop_ = go->GetComponent<ui::DropDownListener>();
        drop_->Init();
        for (const char* o : {"Easy", "Normal", "Hard", "Insane"}) drop_->AddDropDownOption(o);
        drop_->SetIndex(1);
        drop_->AddDropDownOver();
        // Registered last, so that choosing "Normal" during the setup cannot appear among the
        // reported indices.
        drop_->SetDropDownCallBack([this](int i) { reported_.push_back(i); });
    }
    // Pairs each visible row with the index of its option, not with its place in the list, so a
    // gap in the numbers shows which option was left out.
    std::vector<std::pair<int, std::string>> Rows() const {
        std::vector<std::pair<int, std::string>> out;
        for (const auto& r : drop_->shownRows()) {
            auto* cell = r->GetComponent<ui::NewDropDownItem>();
            out.emplace_back(cell->index(), r->GetComponentInChildren<engine::Text>()->text());
        }
        return out;
    }
    test::TempFolder content_;
    // Not owned: the component lives on the object instantiated under the canvas.
    ui::DropDownListener* drop_ = nullptr;
    std::vector<int> reported_;
};

TEST_F(DropDownTest, OpeningListsTheOtherOptionsAndChoosingOneReportsAndShowsIt) {
    EXPECT_EQ(drop_->Label->text(), "Normal");
    Tap(kCentre);
    ASSERT_TRUE(drop_->Content->activeSelf());
    using Row = std::pair<int, std::string>;
    // "Normal", index 1, is the current choice and is left out; the others keep their original
    // indices.
    EXPECT_EQ(Rows(), (std::vector<Row>{{0, "Easy"}, {2, "Hard"}, {3, "Insane"}}));
    // The template's row is the source of the copies and stays hidden itself.
    EXPECT_FALSE(drop_->Item->activeSelf());
    auto& list = static_cast<engine::RectTransform&>(drop_->Content->transform());
    auto* group = drop_->Content->GetComponentInChildren<engine::VerticalLayoutGroup>();
    auto& rows = static_cast<engine::RectTransform&>(group->transform());
    // Three rows and the two gaps between them: 150 + 8 = 158.
    EXPECT_FLOAT_EQ(rows.rect().height, 3 * 50 + 2 * 4);
    // The list is taller than its rows by two more spacings and the padding of 6: 158 + 8 + 6 =
    // 172.
    EXPECT_FLOAT_EQ(list.rect().height, 3 * 50 + 2 * 4 + 2 * 4 + 6);

    // Choosing the fourth option (a real click on its row).
    world_.ui().Flush();
    // The third row carries option 3, because option 1 has no row; the report below must therefore
    // be 3 and not 2.
    auto* last = static_cast<engine::RectTransform*>(&drop_->shownRows()[2]->transform());
    auto corners = last->GetWorldCorners();
    // Corners 0 and 2 lie diagonally opposite, so their average is the middle of the row.
    Tap(vec2((corners[0].x + corners[2].x) / 2, (corners[0].y + corners[2].y) / 2));
    EXPECT_FALSE(drop_->Content->activeSelf());
    EXPECT_EQ(reported_, (std::vector<int>{3}));
    EXPECT_EQ(drop_->Label->text(), "Insane");

    // Reopening reuses the rows and leaves out the new selection.
    std::vector<engine::GameObject*> before;
    // Raw pointers are enough here, since they serve to compare identity: the same three objects
    // must come back with new contents.
    for (const auto& r : drop_->shownRows()) before.push_back(r.get());
    Tap(kCentre);
    EXPECT_EQ(Rows(), (std::vector<Row>{{0, "Easy"}, {1, "Normal"}, {2, "Hard"}}));
    for (size_t i = 0; i < before.size(); ++i) EXPECT_EQ(drop_->shownRows()[i].get(), before[i]);
    Tap(kCentre);  // a click on the open drop-down closes it
    EXPECT_FALSE(drop_->Content->activeSelf());
    // Closing without a choice reports nothing, so the single earlier entry remains.
    EXPECT_EQ(reported_.size(), 1u);
}

class TipTest : public ListenerTest {
  protected:
    void SetUp() override {
        ListenerTest::SetUp();
        // The override comes first and the loaded configuration is dropped after it, so the next
        // Instance() call starts afresh under the pinned language.
        game::DeviceLanguage::Override(game::DeviceLanguage::Kind::Other);
        game::LanguageConfig::Forget();
    }
    void TearDown() override {
        // Both settings outlive the fixture, so they are undone here; otherwise later tests in the
        // same process would inherit the pinned language.
        game::DeviceLanguage::Override(std::nullopt);
        game::LanguageConfig::Forget();
    }
};

TEST_F(TipTest, ATipShowsTheTemplateTextUntilOneSecondAfterTheLastRequest) {
    engine::LogCapture log;
    ui::PopupTipsPanel::PopupTips("not ready");
    ui::PopupTipsPanel* panel = ui::PopupTipsPanel::Current();
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Debug, "not ready"), 1);
    EXPECT_EQ(panel->transform().parent(), nullptr);  // a scene root, not under the screens' root
    // The reference turns false once the object is destroyed, which the raw panel pointer cannot
    // show.
    engine::Ref<engine::GameObject> first(&panel->gameObject());
    world_.Frame(0.1);
    EXPECT_EQ(panel->tipsText->text(), game::LanguageConfig::Instance()->GetLang("AdNotReady"));
    EXPECT_NE(panel->tipsText->text(), "AdNotReady");
    EXPECT_EQ(panel->tipsText->color(), engine::Color(1));

    for (int i = 0; i < 6; ++i) world_.Frame(0.1);  // 0.7 s after the first tip
    ui::PopupTipsPanel::PopupTips("again", engine::Color(1, 0, 0, 1));
    // The deadline moves from 1.0 s to 1.7 s, counted from the first tip.
    EXPECT_EQ(ui::PopupTipsPanel::Current(), panel);  // the same panel, its closing postponed
    EXPECT_EQ(panel->tipsText->color(), engine::Color(1, 0, 0, 1));
    for (int i = 0; i < 9; ++i) world_.Frame(0.1);  // 0.9 s after the second tip
    // At 1.6 s after the first tip the panel is still there; with the old deadline it would have
    // been gone at 1.0 s.
    EXPECT_TRUE(first);
    EXPECT_EQ(ui::PopupTipsPanel::Current(), panel);
    // Two frames carry the time to 1.1 s after the second tip, clearly past the one second even if
    // the added steps fall slightly short of it.
    world_.Frame(0.1);
    world_.Frame(0.1);
    EXPECT_FALSE(first);
    EXPECT_EQ(ui::PopupTipsPanel::Current(), nullptr);

    ui::PopupTipsPanel::PopupTips("");
    // An empty request still opens a panel, as the text on show comes from the template.
    ASSERT_NE(ui::PopupTipsPanel::Current(), nullptr);
    ui::PopupTipsPanel::Current()->DestroyTips();
}

TEST_F(TipTest, AMessageShowsItsOwnTextAndAGameTipAfterItTheTemplates) {
    const game::LanguageConfig* lang = game::LanguageConfig::Instance();
    ASSERT_NE(lang, nullptr);
    const std::string message = lang->GetLang("ProgressNotSaved");
    // Makes sure that a real text was found, since a bare key on both sides would let the
    // comparison below pass without proving anything.
    ASSERT_NE(message, "ProgressNotSaved");
    ui::PopupTipsPanel::PopupMessage("ProgressNotSaved");
    ui::PopupTipsPanel* panel = ui::PopupTipsPanel::Current();
    ASSERT_NE(panel, nullptr);
    world_.Frame(0.1);  // past the localiser's start
    EXPECT_EQ(panel->tipsText->text(), message);
    ui::PopupTipsPanel::PopupTips("");
    EXPECT_EQ(ui::PopupTipsPanel::Current(), panel);
    // Checked without a frame in between: the reused panel must drop the message's text within the
    // call itself.
    EXPECT_EQ(panel->tipsText->text(), lang->GetLang("AdNotReady"));
    panel->DestroyTips();
}

}  // namespace
