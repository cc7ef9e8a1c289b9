/*
 * Plays the curve-driven widget animations on live objects and compares what they write with the
 * curve's value at the elapsed fixed-step time. One table-driven test takes the members through
 * the same cycle of set-up, Play, ninety frames and comparison; the other tests take one rule
 * each, such as the delay, unselected axes, Stop, switching on and off, or a missing target.
 * Frames pass only through Step, so a value read straight after Play shows what Play itself wrote.
 */
#include <functional>
#include <memory>

#include <gtest/gtest.h>

#include "engine/anim/animation_curve.h"
#include "engine/core/log_capture.h"
#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "tests/ui/ui_fixture.h"
#include "ui/screens/screen_bridge.h"
#include "ui/widgets/color_anim.h"
#include "ui/widgets/euler_anim.h"
#include "ui/widgets/file_amount_anim.h"
#include "ui/widgets/mat_color_anim.h"
#include "ui/widgets/position_anim.h"
#include "ui/widgets/scale_anim0.h"

namespace ui {
namespace {

using engine::vec2;
using engine::vec3;

// Rises, falls and holds: flat keys, so the values between keys are not a straight line.
engine::AnimationCurve HillCurve() {
    // Flat tangents ease in and out of each key: at t = 0.125, a quarter of the way from 0.1 to
    // 0.9, the curve gives about 0.225 where a straight line would give 0.3. A member that
    // interpolated linearly would show up.
    return engine::AnimationCurve({{0, 0.1f, 0, 0}, {0.5f, 0.9f, 0, 0}, {1.0f, 0.3f, 0, 0}});
}

std::shared_ptr<engine::Material> ColouredMaterial(engine::Color c) {
    auto m = engine::Material::Create("Standard");
    m->SetColor(engine::Material::kColor, c);
    return m;
}

class CurveAnimTest : public ui_testing::UiFixture {};

// One member per row: how it is set up, which value it drives, what that value must be for a curve
// value v, and whether the start step applies the value at time 0.
struct CurveCase {
    const char* name;
    bool ui;
    std::function<BaseAnim*(engine::GameObject&)> add;
    std::function<float(engine::GameObject&)> read;
    std::function<float(float v)> expected;
    // True when Play itself writes the value for time 0; false when the old value stays until the
    // curve starts to run.
    bool appliesAtStart;
    // In seconds. It must equal the DelayTime that add sets, because the check subtracts it from
    // the elapsed time.
    float delay;
};

TEST_F(CurveAnimTest, EveryMemberFollowsItsCurveOnTheFixedStepClock) {
    const CurveCase cases[] = {
        {"PositionAnim UI", true,
         [](engine::GameObject& go) {
             auto* a = go.AddComponent<PositionAnim>();
             a->DoY = true;
             a->PosScale = {1, 200, 1};
             a->Offset = {0, 30, 0};
             return a;
         },
         [](engine::GameObject& go) { return Rect(go).anchoredPosition().y; },
         [](float v) { return v * 200 + 30; }, true, 0},
        {"PositionAnim local", false,
         [](engine::GameObject& go) {
             auto* a = go.AddComponent<PositionAnim>();
             a->UI = false;
             a->DoZ = true;
             a->PosScale = {1, 1, -4};
             // The start value, 0.1 * -4 = -0.4, is written by Play and holds for this long before
             // the curve moves.
             a->DelayTime = 0.1f;
             return a;
         },
         [](engine::GameObject& go) { return go.transform().localPosition().z; },
         [](float v) { return v * -4; }, true, 0.1f},
        {"ScaleAnim0", false,
         [](engine::GameObject& go) {
             auto* a = go.AddComponent<ScaleAnim0>();
             a->DoX = true;
             a->ScaleScale = {2, 1, 1};
             return a;
         },
         [](engine::GameObject& go) { return go.transform().localScale().x; }, [](float v) { return v * 2; },
         true, 0},
        {"EulerAnim", false,
         [](engine::GameObject& go) {
             auto* a = go.AddComponent<EulerAnim>();
             a->DoY = true;
             a->DelayTime = 0.1f;
             return a;
         },
         [](engine::GameObject& go) { return go.transform().localEulerAngles().y; },
         [](float v) { return v * 180; }, false, 0.1f},
        {"ColorAnim", true,
         [](engine::GameObject& go) {
             go.AddComponent<engine::Image>();
             auto* a = go.AddComponent<ColorAnim>();
             a->DoG = true;
             return a;
         },
         [](engine::GameObject& go) { return go.GetComponent<engine::Image>()->color().g; },
         [](float v) { return v; }, true, 0},
        {"MatColorAnim", false,
         [](engine::GameObject& go) {
             // Red starts at 1, which the curve never reaches (its peak is 0.9), so a missing
             // write cannot pass for a right one.
             go.AddComponent<engine::MeshRenderer>()->SetSharedMaterial(ColouredMaterial({1, 1, 1, 1}));
             auto* a = go.AddComponent<MatColorAnim>();
             a->DoR = true;
             return a;
         },
         [](engine::GameObject& go) {
             return go.GetComponent<engine::MeshRenderer>()->material()->GetColor(engine::Material::kColor).r;
         },
         [](float v) { return v; }, false, 0},
        {"FileAmountAnim", true,
         [](engine::GameObject& go) {
             go.AddComponent<engine::Image>()->SetType(engine::Image::Type::Filled);
             return go.AddComponent<FileAmountAnim>();
         },
         [](engine::GameObject& go) { return go.GetComponent<engine::Image>()->fillAmount(); },
         [](float v) { return v; }, false, 0},
    };
    const engine::AnimationCurve curve = HillCurve();
    for (const CurveCase& c : cases) {
        SCOPED_TRACE(c.name);
        engine::GameObject* go = c.ui ? MakeUi(c.name) : Make(c.name);
        BaseAnim* anim = c.add(*go);
        anim->Curve = curve;
        Step(7);  // fixed-step time is now ahead of zero and behind game time
        const float untouched = c.read(*go);
        anim->Play();
        // Play starts the run at the current fixed time, so the same reading here is the zero
        // point for the expected curve time.
        const float start = engine::Time::fixedTime();
        EXPECT_TRUE(anim->IsPlaying);
        const float atStart = c.appliesAtStart ? c.expected(curve.Evaluate(0)) : untouched;
        EXPECT_NEAR(c.read(*go), atStart, 1e-3f);

        float lastFixed = engine::Time::fixedTime();
        float lastValue = c.read(*go);
        int stillFrames = 0;
        // The loop has to last beyond the last key at 1.0 plus the longest delay of 0.1, or the
        // end-value check after it would fail.
        for (int frame = 0; frame < 90; ++frame) {
            Step();
            // With start 0.1, delay 0.1 and a fixed time of 0.26, the curve is read at 0.06. A
            // zero or negative t means the delay is still running and the start value must hold.
            float t = engine::Time::fixedTime() - start - c.delay;
            float want = t > 0 ? c.expected(curve.Evaluate(t)) : atStart;
            EXPECT_NEAR(c.read(*go), want, 2e-3f) << "frame " << frame << ", t " << t;
            if (engine::Time::fixedTime() == lastFixed) {
                ++stillFrames;
                EXPECT_EQ(c.read(*go), lastValue) << "a frame without a physics step changed the value";
            }
            lastFixed = engine::Time::fixedTime();
            lastValue = c.read(*go);
        }
        // Without at least one such frame the check inside the loop would have proved nothing.
        EXPECT_GT(stillFrames, 0);
        // Past the last key nothing ends the run: it keeps writing the end value.
        EXPECT_TRUE(anim->IsPlaying);
        EXPECT_NEAR(c.read(*go), c.expected(curve.Evaluate(1.0f)), 2e-3f);
        engine::Destroy(go);
    }
}

TEST_F(CurveAnimTest, DelayedScaleSnapsToItsStartValueAndHoldsThroughTheDelay) {
    engine::GameObject* go = Make("pop");
    auto* a = go->AddComponent<ScaleAnim0>();
    a->Curve = engine::AnimationCurve::Linear(0, 0.5f, 1, 1.5f);
    a->DoX = a->DoY = a->DoZ = true;
    a->DelayTime = 0.5f;
    a->Play();
    EXPECT_EQ(go->transform().localScale(), vec3(0.5f));
    const float start = engine::Time::fixedTime();
    for (;;) {
        Step();
        // The small margin keeps a fixed time that lands on 0.5 with a rounding error inside the
        // delay.
        if (engine::Time::fixedTime() - start > 0.5f + 1e-4f) break;
        EXPECT_NEAR(go->transform().localScale().x, 0.5f, 1e-5f);
    }
    Step(3);
    EXPECT_GT(go->transform().localScale().x, 0.5f);
    // Curve time is the elapsed time less the delay: 0.56 s after Play it is 0.06, and the scale
    // is 0.5 + 0.06 = 0.56.
    EXPECT_NEAR(go->transform().localScale().x, 0.5f + (engine::Time::fixedTime() - start - 0.5f), 1e-4f);
}

TEST_F(CurveAnimTest, UnselectedAxesAreNeverWrittenSoAnOffsetCannotMakeThemDrift) {
    engine::GameObject* ui = MakeUi("ui");
    Rect(*ui).SetAnchoredPosition({40, 50});
    auto* onRect = ui->AddComponent<PositionAnim>();
    onRect->Curve = engine::AnimationCurve::Constant(0, 1, 2);
    onRect->DoX = onRect->DoZ = true;
    onRect->Offset = {5, 100, 100};
    engine::GameObject* world = Make("world");
    world->transform().SetLocalPosition({1, 2, 3});
    auto* onLocal = world->AddComponent<PositionAnim>();
    onLocal->UI = false;
    onLocal->Curve = onRect->Curve;
    onLocal->DoX = true;
    onLocal->Offset = {1, 7, 7};

    onRect->Play();
    onLocal->Play();
    // Many steps are needed to expose drift: an unselected axis that added its offset at each
    // write would move by 100 a step on the rectangle and by 7 on the plain object.
    Step(60);
    // The rectangle: x from the curve, y untouched despite Offset.y, and DoZ with Offset.z ignored.
    EXPECT_EQ(Rect(*ui).anchoredPosition(), vec2(2 + 5, 50));
    EXPECT_FLOAT_EQ(ui->transform().localPosition().z, 0);
    EXPECT_EQ(world->transform().localPosition(), vec3(2 + 1, 2, 3));
}

TEST_F(CurveAnimTest, MatColorAnimStopGivesBackTheColourOfTheMaterialItAnimated) {
    engine::GameObject* go = Make("body");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterials(
        {ColouredMaterial({0.1f, 0.2f, 0.3f, 1}), ColouredMaterial({0.6f, 0.7f, 0.8f, 1})});
    auto* a = go->AddComponent<MatColorAnim>();
    a->Curve = engine::AnimationCurve::Constant(0, 1, 0.0f);
    a->DoR = a->DoG = true;
    // MultiMat with SubIndex 1 picks the second slot, so the first one is the control that must
    // keep its colour.
    a->MultiMat = true;
    a->SubIndex = 1;
    a->Play();
    Step(10);
    auto colour = [&](int i) { return renderer->materials()[i]->GetColor(engine::Material::kColor); };
    EXPECT_EQ(colour(1), engine::Color(0, 0, 0.8f, 1));
    EXPECT_EQ(colour(0), engine::Color(0.1f, 0.2f, 0.3f, 1));
    a->Stop();
    EXPECT_FALSE(a->IsPlaying);
    // Stop writes back the colour from before the run, unlike ScaleAnim0, which keeps its last
    // value.
    EXPECT_EQ(colour(1), engine::Color(0.6f, 0.7f, 0.8f, 1));
    EXPECT_EQ(colour(0), engine::Color(0.1f, 0.2f, 0.3f, 1));
}

TEST_F(CurveAnimTest, StopKeepsTheLastValueAndPlayRestartsFromZero) {
    engine::GameObject* go = Make("pop");
    auto* a = go->AddComponent<ScaleAnim0>();
    a->Curve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    a->DoX = true;
    a->Play();
    Step(30);
    float held = go->transform().localScale().x;
    // Proves that the run was under way, since a held value of 0 would also pass the checks that
    // follow.
    EXPECT_GT(held, 0.3f);
    a->Stop();
    Step(30);
    EXPECT_EQ(go->transform().localScale().x, held);
    a->Play();
    // No Step lies between Play and this read: Play takes a new start time and writes the curve's
    // value at 0 itself.
    EXPECT_EQ(go->transform().localScale().x, 0);
}

TEST_F(CurveAnimTest, PlayOnAwakeRestartsAtEverySwitchOnAndWithoutItTheOldRunGoesOn) {
    engine::GameObject* go = Make("pulse");
    auto* own = go->AddComponent<ScaleAnim0>();
    own->Curve = engine::AnimationCurve::Linear(0, 0, 10, 10);
    own->DoX = true;
    own->PlayOnAwake = true;
    auto* plain = go->AddComponent<EulerAnim>();
    plain->Curve = engine::AnimationCurve::Linear(0, 0, 10, 1);
    plain->DoZ = true;
    plain->Play();
    go->SetActive(false);
    go->SetActive(true);  // both are switched on: only the first one starts
    EXPECT_TRUE(own->IsPlaying);
    Step(50);
    go->SetActive(false);
    EXPECT_TRUE(own->IsPlaying);  // switching off does not stop
    Step(50);
    go->SetActive(true);
    EXPECT_EQ(go->transform().localScale().x, 0);  // restarted at this switch-on
    // One frame is enough to catch up with the time spent off, because the angle follows from
    // fixed time less the start time, not from a running sum. At 18 degrees a second the tolerance
    // of 0.05 allows under 0.003 s of error.
    Step(1);
    // The rotation kept its start time (0) through the switch-off.
    EXPECT_NEAR(go->transform().localEulerAngles().z, engine::Time::fixedTime() / 10 * 180, 0.05f);
}

TEST_F(CurveAnimTest, TheWinPopReachesTheOwnersScaleAnimThroughTheScreenBridge) {
    engine::GameObject* player = Make("player");
    auto* pop = player->AddComponent<ScaleAnim0>();
    pop->Curve = engine::AnimationCurve::Linear(0, 0.2f, 0.5f, 1);
    pop->DoX = pop->DoY = pop->DoZ = true;
    ScreenBridge bridge;
    // The bridge finds ScaleAnim0 on the object it is given and starts it; the scale of 0.2 is the
    // curve's first value, written before a frame has passed.
    bridge.PlayScaleAnim(*player);
    EXPECT_TRUE(pop->IsPlaying);
    EXPECT_EQ(player->transform().localScale(), vec3(0.2f));
    engine::LogCapture log;
    bridge.PlayScaleAnim(*Make("hostage"));
    EXPECT_TRUE(log.Contains("'hostage' has no ScaleAnim0"));
}

TEST_F(CurveAnimTest, MissingTargetsAreLoggedNotCrashed) {
    engine::LogCapture log;
    engine::GameObject* go = Make("plain");
    // The one plain object has no rectangle, image or renderer, so each of the four lacks its
    // target. PositionAnim does too, because its UI mode is on by default.
    for (BaseAnim* a : std::initializer_list<BaseAnim*>{
             go->AddComponent<PositionAnim>(), go->AddComponent<ColorAnim>(),
             go->AddComponent<MatColorAnim>(), go->AddComponent<FileAmountAnim>()}) {
        a->Curve = HillCurve();
        a->Play();
    }
    Step(30);
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);  // once per component, not once per frame
}

}  // namespace
}  // namespace ui
