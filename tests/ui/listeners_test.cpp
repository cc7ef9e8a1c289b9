#include <gtest/gtest.h>

#include "engine/scene/engine.h"
#include "tests/game/game_world.h"
#include "ui/screens/guide_click.h"
#include "ui/widgets/click_listener.h"
#include "ui/widgets/outline_listener.h"
#include "ui/widgets/slider_listener.h"
#include "ui/widgets/toggle_listener.h"
#include "ui/widgets/update_component.h"

namespace {

using engine::vec3;
using ui::ClickListener;
using ui::PointerEventData;

class ListenerTest : public ::testing::Test {
  protected:
    engine::Transform* Node(const char* name) { return &engine::CreateGameObject(name)->transform(); }
    test::GameWorld world_;
    PointerEventData e_;
};

TEST_F(ListenerTest, APressGrowsTheButtonAndTheClickRestoresItAndCallsBack) {
    engine::Transform* btn = Node("btn");
    btn->SetLocalScale(vec3(2));
    int clicks = 0;
    ClickListener* l = ClickListener::AddCallBack(
        btn,
        [&](engine::Transform* t, const std::any& p) {
            EXPECT_EQ(t, btn);
            EXPECT_EQ(std::any_cast<int>(p), 7);
            ++clicks;
        },
        7);
    l->OnPointerDown(e_);
    EXPECT_EQ(btn->localScale(), vec3(2.2f));
    l->OnPointerDown(e_);  // a second press while pressed keeps the saved scale
    l->OnPointerExit(e_);
    EXPECT_EQ(btn->localScale(), vec3(2));
    l->OnPointerDown(e_);
    l->OnPointerClick(e_);
    EXPECT_EQ(btn->localScale(), vec3(2));
    EXPECT_EQ(clicks, 1);
    // A click with no accepted press calls back and leaves the scale alone.
    btn->SetLocalScale(vec3(3));
    l->OnPointerClick(e_);
    EXPECT_EQ(btn->localScale(), vec3(3));
    EXPECT_EQ(clicks, 2);
}

TEST_F(ListenerTest, DisabledButtonsNeitherGrowNorCallBackAndReRegisteringEnables) {
    engine::Transform* btn = Node("btn");
    int clicks = 0;
    ClickListener* l =
        ClickListener::AddCallBack(btn, [&](engine::Transform*, const std::any&) { ++clicks; });
    l->SetEnable(false);
    l->OnPointerDown(e_);
    l->OnPointerClick(e_);
    EXPECT_EQ(btn->localScale(), vec3(1));
    EXPECT_EQ(clicks, 0);
    EXPECT_EQ(ClickListener::AddCallBack(btn, [&](engine::Transform*, const std::any&) { clicks += 10; }), l);
    EXPECT_TRUE(l->Enable);
    l->OnPointerClick(e_);
    EXPECT_EQ(clicks, 10);  // one registration per control: the last wins
    EXPECT_EQ(btn->gameObject().GetComponents<ClickListener>().size(), 1u);
}

TEST_F(ListenerTest, ToggleLastRegistrationWinsAndSliderKeepsItsFirst) {
    engine::Transform* node = Node("t");
    std::vector<std::string> log;
    ui::ToggleListener::SetToggleCallBack(node, nullptr);
    auto* t = node->gameObject().GetComponent<ui::ToggleListener>();
    t->OnToggleValueChanged(true);  // no callback: nothing
    ui::ToggleListener::SetToggleCallBack(
        node, [&](engine::Transform*, const std::any&, bool v) { log.push_back(v ? "a1" : "a0"); });
    ui::ToggleListener::SetToggleCallBack(
        node, [&](engine::Transform*, const std::any&, bool v) { log.push_back(v ? "b1" : "b0"); }, 3);
    t->OnToggleValueChanged(true);
    t->CallBack(false);
    EXPECT_EQ(log, (std::vector<std::string>{"b1", "b0"}));
    EXPECT_EQ(std::any_cast<int>(t->GetParam()), 3);

    engine::Transform* s = Node("s");
    std::vector<float> values;
    ui::SliderListener::SetSliderListenerCallBack(
        s, [&](engine::Transform*, const std::any&, float v) { values.push_back(v); });
    auto* sl = ui::SliderListener::SetSliderListenerCallBack(
        s, [&](engine::Transform*, const std::any&, float) { values.push_back(-1); });
    sl->SetValue(0.25f);
    sl->OnPointerUp(e_);
    EXPECT_EQ(values, (std::vector<float>{0.25f}));
}

TEST_F(ListenerTest, OutlineShowsWhilePressedAndGuideClickForwardsToTheCoveredButton) {
    engine::Transform* node = Node("o");
    engine::GameObject* outline = engine::CreateGameObject("outline", node);
    outline->SetActive(false);
    auto* o = ui::OutlineListener::AddCallBack(node, nullptr, outline);
    o->OnPointerDown(e_);
    EXPECT_TRUE(outline->activeSelf());
    EXPECT_EQ(node->localScale(), vec3(1.05f));
    o->OnPointerClick(e_);
    EXPECT_FALSE(outline->activeSelf());
    EXPECT_EQ(node->localScale(), vec3(1));

    engine::Transform* target = Node("target");
    engine::Transform* button = &engine::CreateGameObject("button", target)->transform();
    std::vector<std::string> order;
    ClickListener::AddCallBack(
        button, [&](engine::Transform* t, const std::any&) { order.push_back(t->gameObject().name()); });
    engine::Transform* area = Node("area");
    auto* g = ui::GuideClick::AddCallBack(area, target, [&](engine::Transform* t, const std::any&) {
        order.push_back(t->gameObject().name());
    });
    g->OnPointerClick(e_);
    EXPECT_EQ(order, (std::vector<std::string>{"button", "area"}));
}

TEST_F(ListenerTest, UpdateComponentCallsBackInWholeMultiplesOfItsFrame) {
    engine::GameObject* go = engine::CreateGameObject("u");
    auto* u = go->AddComponent<ui::UpdateComponent>();
    std::vector<float> calls;
    u->CallBack = [&](engine::Transform*, const std::any&, float elapsed) { calls.push_back(elapsed); };
    world_.Frame(0.01);  // the first frame after switching on calls back at once
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_FLOAT_EQ(calls[0], 0.5f);
    // Frame lengths are capped at 0.1 s: drive the accumulator past 1.2 s of frames directly.
    u->OnEnable();
    calls.clear();
    for (int i = 0; i < 7; ++i) world_.Frame(0.1);
    EXPECT_EQ(calls.size(), 2u);
}

}  // namespace
