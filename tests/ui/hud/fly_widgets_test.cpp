/*
 * Steps the progress bar and the flying items through time and checks values, positions and
 * callbacks at chosen frames. A bar moves its image's fill to a target over ChangeTime and then
 * calls back. An item jumps along two curves, flies at its target and reports its end through
 * OnEnd; AutoFlyTo builds on this by launching pooled copies and switching itself off when the
 * last one lands. A frame is 1/60 s, so 60 steps are one second.
 */
#include <any>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/ui/image.h"
#include "tests/ui/ui_fixture.h"
#include "ui/hud/auto_fly_item.h"
#include "ui/hud/auto_fly_to.h"
#include "ui/hud/proccess_bar.h"

namespace ui {
namespace {

using engine::vec3;

class FlyWidgetsTest : public ui_testing::UiFixture {
  protected:
    // The fill is set before ProccessBar is added, so the bar can take its starting Value from the
    // image.
    ProccessBar* MakeBar(float fill) {
        engine::GameObject* go = MakeUi("bar");
        auto* image = go->AddComponent<engine::Image>();
        image->SetType(engine::Image::Type::Filled);
        image->SetFillAmount(fill);
        return go->AddComponent<ProccessBar>();
    }
};

// Any change takes ChangeTime of game time, whatever its size, and calls back once at the end.
TEST_F(FlyWidgetsTest, ProgressBarMovesAtASteadyRateAndReportsTheEndOnce) {
    // The rate is the change per second over one second. A target above 1 is clamped first, so 0.4
    // to 1.5 moves by 0.6 and not 1.1.
    const struct {
        float from, to, rate;
    } cases[] = {{0.2f, 0.7f, 0.5f}, {0.2f, 0.3f, 0.1f}, {0.7f, 0.2f, -0.5f}, {0.4f, 1.5f, 0.6f}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.from) + " -> " + std::to_string(c.to));
        ProccessBar* bar = MakeBar(c.from);
        EXPECT_FLOAT_EQ(bar->Value, c.from);
        std::vector<std::pair<engine::GameObject*, int>> calls;
        // The literal 42 is stored as an int, and std::any_cast<int> in the callback throws for
        // any other stored type.
        bar->Param = 42;
        bar->CallBack = [&](engine::GameObject& node, const std::any& param) {
            calls.emplace_back(&node, std::any_cast<int>(param));
        };
        bar->SetProccess(c.to);
        float target = std::min(c.to, 1.0f);
        Step(30);
        EXPECT_NEAR(bar->Value, c.from + c.rate * 0.5f, 1e-4f);
        EXPECT_EQ(bar->GetComponent<engine::Image>()->fillAmount(), bar->Value);
        // Frame 58 is 0.967 s and frame 61 is 1.017 s. Checking on either side of frame 60 keeps
        // float rounding of the summed time from deciding the result.
        Step(28);
        EXPECT_TRUE(bar->changing());
        EXPECT_TRUE(calls.empty());
        Step(3);
        EXPECT_FALSE(bar->changing());
        EXPECT_EQ(bar->Value, target);
        EXPECT_EQ(bar->GetComponent<engine::Image>()->fillAmount(), target);
        // Another half second gives a repeated callback the time to show up.
        Step(30);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0].first, &bar->gameObject());
        EXPECT_EQ(calls[0].second, 42);
        engine::Destroy(&bar->gameObject());
    }
}

TEST_F(FlyWidgetsTest, ProgressBarRevertsToZeroAndAZeroChangeTimeIsLoggedAndImmediate) {
    ProccessBar* bar = MakeBar(0.6f);
    bar->RevertToZero();
    EXPECT_EQ(bar->Value, 0);
    EXPECT_EQ(bar->GetComponent<engine::Image>()->fillAmount(), 0);
    engine::LogCapture log;
    bar->ChangeTime = 0;
    int calls = 0;
    bar->CallBack = [&](engine::GameObject&, const std::any&) { ++calls; };
    // The error is logged by this call, but the value and the single callback are checked after
    // the next frame.
    bar->SetProccess(0.8f);
    EXPECT_TRUE(log.Contains("ChangeTime must be above 0"));
    Step();
    EXPECT_EQ(bar->Value, 0.8f);
    EXPECT_EQ(calls, 1);
}

class FlyItemTest : public FlyWidgetsTest {
  protected:
    // StartJump is left to the test, so that Duration, Speed and the curves can be set before the
    // flight begins.
    AutoFlyItem* MakeItem(vec3 at, engine::Transform& target) {
        engine::GameObject* go = Make("item");
        go->transform().SetPosition(at);
        auto* item = go->AddComponent<AutoFlyItem>();
        item->Target = &target;
        item->OnEnd = [this](engine::Transform& t) { ended.push_back(&t); };
        return item;
    }
    std::vector<engine::Transform*> ended;
};

TEST_F(FlyItemTest, JumpFollowsTheCurvesOnRealTimeThenFliesAtTheTarget) {
    engine::GameObject* target = Make("target");
    target->transform().SetPosition({0, 2000, 0});
    AutoFlyItem* item = MakeItem({10, 20, 5}, target->transform());
    // Curve values are scaled by 100 units and added to the start. At 0.5 s the curves give 0.5
    // and 1.5, so the item is 50 right and 150 up.
    item->XJumpCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    item->YJumpCurve = engine::AnimationCurve::Linear(0, 0, 1, 3);
    item->Speed = 600;
    item->StartJump();
    Step(30);
    EXPECT_EQ(item->CurState, AutoFlyItem::State::Jump);
    EXPECT_NEAR(item->transform().position().x, 10 + 50, 1e-3f);
    EXPECT_NEAR(item->transform().position().y, 20 + 150, 1e-3f);
    EXPECT_EQ(item->transform().position().z, 5);
    Step(30);
    EXPECT_EQ(item->CurState, AutoFlyItem::State::Fly);
    vec3 before = item->transform().position();
    Step(1);
    EXPECT_NEAR(glm::length(item->transform().position() - before), 600.0f / 60, 1e-3f);
    // The jump ends at about (110, 320), some 1684 units from the target. At 10 units a frame the
    // item comes within 100 units after about 160 frames, so 300 is ample.
    Step(300);
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0], &item->transform());
    EXPECT_EQ(item->CurState, AutoFlyItem::State::None);
    EXPECT_LT(glm::distance(item->transform().position(), target->transform().position()), 100);
}

TEST_F(FlyItemTest, AnItemThatOvershootsFinishesOnTheFirstFrameItsDistanceGrows) {
    engine::GameObject* target = Make("target");
    target->transform().SetPosition({1000, 0, 0});
    AutoFlyItem* item = MakeItem({0, 0, 0}, target->transform());
    item->Duration = 0;
    item->Speed = 1150 * 60;  // 1150 units a frame: past the target and its 100-unit ring
    item->StartJump();
    std::vector<float> distances;
    // Each distance is noted before its step, so the last entry is where the item stood when the
    // ending frame began. The limit of six frames stops the loop if the flight does not end.
    for (int frame = 0; frame < 6 && ended.empty(); ++frame) {
        distances.push_back(glm::distance(item->transform().position(), target->transform().position()));
        Step();
    }
    // 1000 at the jump's end, 150 past the target, then 1000 again: that growth ends it.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_NEAR(distances.back(), 1000, 1e-2f);
    EXPECT_NEAR(distances[distances.size() - 2], 150, 1e-2f);
}

TEST_F(FlyItemTest, AGoneTargetEndsTheFlightAndAnUnknownStateIsLogged) {
    engine::GameObject* target = Make("target");
    target->transform().SetPosition({1000, 0, 0});
    AutoFlyItem* item = MakeItem({0, 0, 0}, target->transform());
    item->Duration = 0;
    item->StartJump();
    Step();
    engine::Destroy(target);  // gone at the end of the next frame
    engine::LogCapture log;
    // The target still exists during the first of these frames and is found gone in the second.
    Step(2);
    EXPECT_EQ(ended.size(), 1u);
    EXPECT_TRUE(log.Contains("target is gone"));
    // 7 is cast in because no named state has that value; the item must log it and carry on.
    item->CurState = static_cast<AutoFlyItem::State>(7);
    Step();
    EXPECT_TRUE(log.Contains("unknown state 7"));
}

// Paths are resolved from the prefab's root, so Sender names its own child as "Sender/Gem". At
// 6000 units a second an item covers 100 a frame, so after the 0.2 s jump it needs about 10 frames
// to reach Home, well within the 60 stepped below.
constexpr const char* kFlyTo = R"({"name":"Flyer","children":[
    {"name":"Sender","components":[{"type":"AutoFlyTo","Item":"Sender/Gem","Target":"Home"}],
     "children":[{"name":"Gem","active":false,
                  "components":[{"type":"AutoFlyItem","Duration":0.2,"Speed":6000}]}]},
    {"name":"Home","position":[0,1000,0]}]})";

TEST_F(FlyItemTest, FlyToPoolsItsItemsAndSwitchesItselfOffWhenTheLastLands) {
    engine::GameObject* root = Build("hud/Flyer", kFlyTo);
    ASSERT_NE(root, nullptr);
    engine::GameObject* sender = Child(*root, "Sender");
    auto* fly = sender->GetComponent<AutoFlyTo>();
    int hits = 0;
    fly->OnHitTarget = [&] { ++hits; };
    fly->AddItem({0, 0, 0});
    fly->AddItem({500, 0, 0});
    EXPECT_EQ(sender->transform().childCount(), 3);  // the switched-off original and two copies
    EXPECT_FALSE(Child(*root, "Sender/Gem")->activeSelf());
    EXPECT_EQ(fly->inFlightCount(), 2u);
    Step(60);
    EXPECT_EQ(hits, 2);
    EXPECT_EQ(fly->inFlightCount(), 0u);
    EXPECT_EQ(fly->parkedCount(), 2u);
    EXPECT_FALSE(sender->activeSelf());

    // The sender went inactive when the last item landed, so it is switched on again before the
    // next launch.
    sender->SetActive(true);
    fly->AddItem({0, 0, 0});
    EXPECT_EQ(sender->transform().childCount(), 3);  // a parked copy was reused
    EXPECT_EQ(fly->parkedCount(), 1u);
    Step(60);
    // The count runs on from the first flight: 2 + 1 = 3, so the reused copy still reports its
    // hit.
    EXPECT_EQ(hits, 3);
}

}  // namespace
}  // namespace ui
