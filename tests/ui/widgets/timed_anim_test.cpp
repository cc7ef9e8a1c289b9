/*
 * Drives each timed widget component frame by frame on a scripted clock and checks the values it
 * writes to its object. A test makes an object, adds one component, sets its public fields, starts
 * it, and calls Step(n) to run n frames of 1/60 s, or of the length given as second argument.
 * Frame counts usually stop a little short of an end and then go a little past it, so that
 * rounding in the summed time cannot decide the result. Values in mid-run are compared with a
 * tolerance, while end values are mostly compared exactly, because those widgets write their
 * target itself on the last frame.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "engine/anim/animation_curve.h"
#include "engine/core/log_capture.h"
#include "engine/render/material.h"
#include "engine/render/mesh.h"
#include "engine/render/mesh_filter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/coroutine_tool.h"
#include "tests/ui/ui_fixture.h"
#include "ui/widgets/auto_shape_anim.h"
#include "ui/widgets/fil_amount_from_to.h"
#include "ui/widgets/frame.h"
#include "ui/widgets/frame_anim.h"
#include "ui/widgets/hide_show_anim.h"
#include "ui/widgets/image_anim.h"
#include "ui/widgets/lerp_pos_to.h"
#include "ui/widgets/lerp_scale_to.h"
#include "ui/widgets/mat_anim.h"
#include "ui/widgets/percent_text_anim.h"
#include "ui/widgets/rotater.h"
#include "ui/widgets/shape_anim.h"

namespace ui {
namespace {

using engine::vec2;
using engine::vec3;

class TimedAnimTest : public ui_testing::UiFixture {
  protected:
    // The CoroutineTool instance is reset on both sides of a test, here after the base fixture is
    // up and in TearDown after it is down, so waits started through it do not carry over into the
    // next test.
    void SetUp() override {
        UiFixture::SetUp();
        game::CoroutineTool::ResetInstance();
    }
    void TearDown() override {
        UiFixture::TearDown();
        game::CoroutineTool::ResetInstance();
    }
    // Builds a one-triangle mesh whose single blend shape, index 0, pushes the first vertex one
    // unit along z. The shape tests read the weight of index 0 from the renderer, so a shape added
    // before "blink" would shift what they measure.
    engine::GameObject* MakeFace() {
        engine::GameObject* go = Make("face");
        auto mesh = std::make_shared<engine::Mesh>();
        mesh->SetVertices({{0, 0, 0}, {1, 0, 0}, {0, 1, 0}});
        mesh->SetTriangles({0, 1, 2});
        mesh->AddBlendShape({"blink", {vec3(0, 0, 1), vec3(0), vec3(0)}});
        go->AddComponent<engine::MeshFilter>()->SetSharedMesh(mesh);
        go->AddComponent<engine::MeshRenderer>();
        return go;
    }
    // Real time, not a frame count: the blink test measures its waits and durations with it.
    float Now() const { return engine::Time::realtimeSinceStartup(); }
};

TEST_F(TimedAnimTest, HideShowSlidesAlongItsCurvesAndIgnoresRepeatedAsks) {
    engine::GameObject* go = MakeUi("panel");
    Rect(*go).SetAnchoredPosition({10, 20});
    auto* a = go->AddComponent<HideShowAnim>();
    // The curve value times 300 is added to the resting x. Hiding runs from 0 to 1 and showing
    // from 1 to 0, each over one second.
    a->HideCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    a->ShowCurve = engine::AnimationCurve::Linear(0, 1, 1, 0);
    a->Hide();  // before the first frame: dropped
    Step();
    EXPECT_EQ(a->state(), HideShowAnim::State::Shown);
    EXPECT_EQ(Rect(*go).anchoredPosition(), vec2(10, 20));

    a->Show();  // already shown: nothing
    EXPECT_EQ(a->state(), HideShowAnim::State::Shown);
    a->Hide();
    // 30 frames are 0.5 s, so the curve gives 0.5 and x is 10 + 150 = 160.
    Step(30);
    EXPECT_EQ(a->state(), HideShowAnim::State::Hiding);
    EXPECT_NEAR(Rect(*go).anchoredPosition().x, 10 + 0.5f * 300, 1e-2f);
    EXPECT_EQ(Rect(*go).anchoredPosition().y, 20);

    a->Show();  // during the slide out: back in at once, from the start of the show curve
    EXPECT_EQ(a->state(), HideShowAnim::State::Showing);
    Step();
    // Showing does not continue from x = 160. It starts at the curve's 1, which is x = 310, and
    // one frame later stands at 10 + 59/60 * 300 = 305.
    EXPECT_NEAR(Rect(*go).anchoredPosition().x, 10 + (1 - 1.0f / 60) * 300, 1e-2f);
    Step(60);
    EXPECT_EQ(a->state(), HideShowAnim::State::Shown);
    EXPECT_NEAR(Rect(*go).anchoredPosition().x, 10, 1e-3f);

    a->Hide();
    // One frame more than the curve's 60, so the slide has ended even if the summed time falls
    // just short of a second.
    Step(61);
    EXPECT_EQ(a->state(), HideShowAnim::State::Hiden);
    EXPECT_NEAR(Rect(*go).anchoredPosition().x, 310, 1e-3f);
    a->Hide();  // already hidden: nothing restarts
    Step();
    EXPECT_EQ(a->state(), HideShowAnim::State::Hiden);
    EXPECT_NEAR(Rect(*go).anchoredPosition().x, 310, 1e-3f);
}

TEST_F(TimedAnimTest, FillRunsFromToOnRealTimeEndsExactlyOnToAndCallsBackOnce) {
    engine::GameObject* go = MakeUi("heart");
    auto* image = go->AddComponent<engine::Image>();
    image->SetType(engine::Image::Type::Filled);
    auto* a = go->AddComponent<FilAmountFromTo>();
    int done = 0;
    a->DoAmin(0.5f, 1.0f, 1.0f, [&] { ++done; });
    // Halfway through the second: 0.5 + 0.5 * 0.5 = 0.75.
    Step(30);
    EXPECT_NEAR(image->fillAmount(), 0.75f, 1e-4f);
    EXPECT_TRUE(a->isPlaying());
    // Now 59 frames, about 0.992 full: the callback must not come before the end. The two frames
    // after this cross the one-second mark.
    Step(29);
    EXPECT_EQ(done, 0);
    EXPECT_LT(image->fillAmount(), 1.0f);
    Step(2);
    EXPECT_EQ(image->fillAmount(), 1.0f);
    EXPECT_FALSE(a->isPlaying());
    // Frames after the end must neither write again nor repeat the callback.
    Step(30);
    EXPECT_EQ(done, 1);
}

TEST_F(TimedAnimTest, FillRestartsWithNewValuesAndFinishesAtOnceAfterTimeRanOutSwitchedOff) {
    engine::GameObject* go = MakeUi("bar");
    auto* image = go->AddComponent<engine::Image>();
    auto* a = go->AddComponent<FilAmountFromTo>();
    int first = 0, second = 0;
    a->DoAmin(0, 1, 1, [&] { ++first; });
    Step(30);
    // Replaces the run in progress. The first callback is dropped, not called early, which the
    // zero count at the end confirms.
    a->DoAmin(0.2f, 0.4f, 2, [&] { ++second; });
    Step();
    // The new run starts from its own 0.2 rather than from the 0.5 reached so far: one frame of
    // two seconds adds 0.2 / 120, giving about 0.2017.
    EXPECT_NEAR(image->fillAmount(), 0.2f + 0.2f * (1.0f / 60) / 2, 1e-4f);
    go->SetActive(false);
    // Three seconds, longer than the whole two-second run. The image keeps its last fill
    // meanwhile, and the first frame after switching on finds the time used up and goes straight
    // to 0.4.
    Step(180);  // real time runs on while switched off
    EXPECT_NEAR(image->fillAmount(), 0.2f, 1e-2f);
    go->SetActive(true);
    Step();
    EXPECT_EQ(image->fillAmount(), 0.4f);
    EXPECT_EQ(first, 0);
    EXPECT_EQ(second, 1);
}

TEST_F(TimedAnimTest, PercentTextCountsInWholePercentsAndEndsOnTo) {
    engine::GameObject* go = MakeUi("percent");
    auto* text = go->AddComponent<engine::Text>();
    auto* a = go->AddComponent<PercentTextAnim>();
    int done = 0;
    a->DoAmin(0.2f, 0.4f, 1.0f, [&] { ++done; });
    Step();
    EXPECT_EQ(text->text(), "20%");
    // 31 frames in all give 0.2 + 0.2 * 31 / 60 = 0.3033. The extra frame keeps the value clear of
    // 30% exactly, where a rounding error could show 29%.
    Step(30);
    EXPECT_EQ(text->text(), "30%");
    Step(31);
    EXPECT_EQ(text->text(), "40%");
    EXPECT_EQ(done, 1);
    // A zero duration ends at the first frame with no division.
    a->DoAmin(0, 0.5f, 0, nullptr);
    Step();
    EXPECT_EQ(text->text(), "50%");
    EXPECT_FALSE(a->isPlaying());
    // Fractions above 1 are not clamped.
    a->DoAmin(1, 2, 1, nullptr);
    // Half of the way from 1 to 2 is 1.5, shown as 150%.
    Step(30);
    EXPECT_EQ(text->text(), "150%");
}

TEST_F(TimedAnimTest, LerpsMoveInAStraightLineEndExactlyOnTheirTargetAndIgnoreAZeroDuration) {
    engine::GameObject* mover = Make("mover");
    mover->transform().SetPosition({1, 1, 1});
    auto* pos = mover->AddComponent<LerpPosTo>();
    auto* scale = mover->AddComponent<LerpScaleTo>();

    // A duration of zero or less leaves the object where it is; it does not jump to the target.
    // PercentTextAnim differs here, as it ends on its target at the next frame.
    pos->LerpTo({9, 9, 9}, 0);
    scale->LerpTo({3, 3, 3}, -1);
    EXPECT_FALSE(pos->isPlaying());
    EXPECT_FALSE(scale->isPlaying());
    Step(5);
    EXPECT_EQ(mover->transform().position(), vec3(1));
    EXPECT_EQ(mover->transform().localScale(), vec3(1));

    pos->LerpTo({5, 1, -3}, 0.5f);
    scale->LerpTo({3, 2, 1}, 1.0f);
    // 0.25 s is half of the move and a quarter of the scaling: x goes 1 to 3, z goes 1 to -1, and
    // the x scale reaches 1 + 2 * 0.25 = 1.5.
    Step(15);
    EXPECT_NEAR(mover->transform().position().x, 3, 1e-3f);
    EXPECT_NEAR(mover->transform().position().z, -1, 1e-3f);
    EXPECT_NEAR(mover->transform().localScale().x, 1.5f, 1e-3f);
    Step(46);
    EXPECT_FALSE(pos->isPlaying());
    EXPECT_FALSE(scale->isPlaying());
    EXPECT_EQ(mover->transform().position(), vec3(5, 1, -3));
    EXPECT_EQ(mover->transform().localScale(), vec3(3, 2, 1));
}

TEST_F(TimedAnimTest, ShapeRampsUpToAHundredAndReflectsBackToZeroOnFrameTime) {
    engine::GameObject* go = MakeFace();
    auto* renderer = go->GetComponent<engine::MeshRenderer>();
    auto* a = go->AddComponent<ShapeAnim>();
    a->Play();
    // The weight rises by 20 a second, a third per frame: 299 frames give about 99.67.
    Step(299);
    EXPECT_TRUE(a->isPlaying());
    EXPECT_LT(renderer->GetBlendShapeWeight(0), 100);
    Step(2);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_GE(renderer->GetBlendShapeWeight(0), 100);
    // The last step is not clamped to 100, so the weight may overshoot by up to one frame's 20 /
    // 60.
    EXPECT_LE(renderer->GetBlendShapeWeight(0), 100 + 20.0f / 60 + 1e-3f);
    a->PlayReflect();
    // 302 frames take off about 100.67, enough to cover the overshoot left by the way up.
    Step(302);
    EXPECT_FALSE(a->isPlaying());
    EXPECT_LE(renderer->GetBlendShapeWeight(0), 0);

    engine::LogCapture log;
    // The mesh has only shape 0, so Play must refuse and log instead of starting.
    a->Index = 3;
    a->Play();
    EXPECT_FALSE(a->isPlaying());
    EXPECT_TRUE(log.Contains("blend shape 3"));
}

TEST_F(TimedAnimTest, AutoShapeBlinksForItsDurationAfterRandomWaitsAgainAndAgain) {
    engine::GameObject* go = MakeFace();
    auto* renderer = go->GetComponent<engine::MeshRenderer>();
    auto* a = go->AddComponent<AutoShapeAnim>();
    // Rises to 1 at 0.2 s and is back at 0 at 0.4 s. The curve value is scaled by 100 to make the
    // weight.
    a->Curve = engine::AnimationCurve({{0, 0, 0, 0}, {0.2f, 1, 0, 0}, {0.4f, 0, 0, 0}});
    struct Blink {
        float start, end;
    };
    std::vector<Blink> blinks;
    float peak = 0;
    for (int frame = 0; frame < 60 * 30; ++frame) {
        // Read before the step, so that comparing it with the state afterwards catches the very
        // frame in which a blink starts or ends.
        bool was = a->isPlaying();
        Step();
        if (a->isPlaying() && !was) blinks.push_back({Now(), 0});
        if (!a->isPlaying() && was) blinks.back().end = Now();
        if (a->isPlaying()) peak = std::max(peak, renderer->GetBlendShapeWeight(0));
    }
    // The longest cycle is 3.4 s, and 30 / 3.4 is about 8.8, so seven leaves room for frame
    // rounding.
    ASSERT_GE(blinks.size(), 7u);  // 30 s of waits of at most 3 s and blinks of 0.4 s
    const float frame = 1.0f / 60;
    float previousEnd = 0;
    // The last blink is left out, since it may still be running with its end at 0.
    for (size_t i = 0; i + 1 < blinks.size(); ++i) {
        SCOPED_TRACE(i);
        // Starts and ends are seen only at frame steps, so each measured span can be off by a
        // frame or so. The first wait is measured from time 0.
        EXPECT_GE(blinks[i].end - blinks[i].start, 0.4f - frame);
        EXPECT_LE(blinks[i].end - blinks[i].start, 0.4f + 2 * frame);
        EXPECT_GE(blinks[i].start - previousEnd, 1.0f - 2 * frame);
        EXPECT_LE(blinks[i].start - previousEnd, 3.0f + 2 * frame);
        previousEnd = blinks[i].end;
    }
    // Frames can fall on either side of the curve's top at 0.2 s, hence the wide tolerance.
    EXPECT_NEAR(peak, 100, 5);

    // A destroyed face leaves its pending wait with nothing to do.
    engine::Destroy(go);
    // Four seconds outlast the longest wait of 3 s, so a wait pending at the destruction runs out
    // within them.
    Step(60 * 4);
}

TEST_F(TimedAnimTest, FrameStopsOnItsLastPictureUnlessItLoops) {
    for (bool loop : {false, true}) {
        SCOPED_TRACE(loop ? "loop" : "once");
        engine::GameObject* go = MakeUi("flip");
        auto* image = go->AddComponent<engine::Image>();
        auto* f = go->AddComponent<Frame>();
        f->Frames = {"coin", "gem", "star"};
        f->Loop = loop;
        std::vector<int> seen;
        // Twelve steps make 0.54 s, or 12.96 pictures at 24 a second. Even if leftover time is
        // carried over, no step skips a picture; a thirteenth step could.
        for (int i = 0; i < 12; ++i) {
            Step(1, 0.045);  // a little over 1/24 s, so one picture per frame
            seen.push_back(f->index());
        }
        EXPECT_EQ(image->spriteName(), f->Frames[static_cast<size_t>(f->index())]);
        if (loop)
            EXPECT_EQ(seen, (std::vector<int>{1, 2, 0, 1, 2, 0, 1, 2, 0, 1, 2, 0}));
        else
            EXPECT_EQ(seen, (std::vector<int>{1, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2, 2}));
        engine::Destroy(go);
    }
}

TEST_F(TimedAnimTest, FrameAnimAdvancesOnePicturePerTimePerFrameAndLoops) {
    engine::GameObject* go = MakeUi("coinspin");
    // Differs from the size of the pictures, so the later size check shows that the component
    // resized the rectangle.
    Rect(*go).SetSizeDelta({10, 10});
    auto* image = go->AddComponent<engine::Image>();
    engine::LogCapture log;
    auto* f = go->AddComponent<FrameAnim>();
    EXPECT_TRUE(log.Contains("no pictures"));  // it came to life with none
    f->Sprites = {"coin", "rifle", "gem"};
    f->TimePerFrame = 0.09f;
    f->Play();
    std::vector<int> seen;
    for (int i = 0; i < 8; ++i) {
        // One frame of 0.05 s is shorter than the 0.09 s per picture and two are longer, so each
        // picture stays for two frames.
        Step(1, 0.05f);
        seen.push_back(f->index());
    }
    EXPECT_EQ(seen, (std::vector<int>{0, 0, 1, 1, 2, 2, 0, 0}));
    EXPECT_EQ(image->spriteName(), "coin");
    Step(1, 0.05f);
    EXPECT_EQ(image->spriteName(), "rifle");
    EXPECT_EQ(Rect(*go).sizeDelta(), vec2(256, 96));  // native size of the picture
    f->Stop();
    Step(10, 0.05f);
    EXPECT_EQ(image->spriteName(), "rifle");
}

TEST_F(TimedAnimTest, RotaterSpinsAboutItsOwnAxisUntilStopped) {
    engine::GameObject* go = Make("model");
    go->transform().SetLocalEulerAngles({0, 30, 0});
    auto* r = go->AddComponent<Rotater>();
    r->Around = {0, 1, 0};
    r->Speed = 90;
    // 90 degrees a second for one second, on top of the starting 30.
    Step(60);
    EXPECT_NEAR(go->transform().localEulerAngles().y, 120, 0.05f);
    r->Stop();
    Step(30);
    EXPECT_NEAR(go->transform().localEulerAngles().y, 120, 0.05f);
    r->Play();
    // Adds 45 to 120. The half second spent stopped is not made up.
    Step(30);
    EXPECT_NEAR(go->transform().localEulerAngles().y, 165, 0.05f);

    engine::LogCapture log;
    r->Around = vec3(0);
    // Ten frames with a zero axis must log one error, not ten, and leave the rotation alone.
    Step(10);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "axis is zero"), 1);
    EXPECT_NEAR(go->transform().localEulerAngles().y, 165, 0.05f);
}

TEST_F(TimedAnimTest, ImageGrowsAfterItsDelayFromEverySwitchOnAndStopsAtFull) {
    engine::GameObject* go = MakeUi("glow");
    // Switched off while being set up, so the delay and speed are in place before the first
    // switch-on starts the count.
    go->SetActive(false);
    auto* image = go->AddComponent<engine::Image>();
    image->SetType(engine::Image::Type::Filled);
    image->SetFillAmount(0);
    auto* a = go->AddComponent<ImageAnim>();
    a->DelayTime = 0.5f;
    a->Speed = 2;
    go->SetActive(true);
    Step(30);
    EXPECT_EQ(image->fillAmount(), 0);
    // The delay took exactly the first 30 frames, so these 15 all count as growth: 15 * 2 / 60 =
    // 0.5.
    Step(15);
    EXPECT_NEAR(image->fillAmount(), 15 * 2.0f / 60, 1e-4f);
    // Unclamped growth would reach 35 * 2 / 60 = 1.17; the fill stops at 1.
    Step(20);
    EXPECT_EQ(image->fillAmount(), 1);
    EXPECT_FALSE(a->isPlaying());
    // Switching on again must keep this fill and grow on from it, not start over from 0.
    image->SetFillAmount(0.5f);
    go->SetActive(false);
    go->SetActive(true);
    EXPECT_TRUE(a->isPlaying());
    Step(29);
    EXPECT_EQ(image->fillAmount(), 0.5f);  // the delay counts again from this switch-on
    Step(3);
    EXPECT_GT(image->fillAmount(), 0.5f);
}

TEST_F(TimedAnimTest, MatAnimDrivesAFloatPropertyUntilItsDurationHasPassed) {
    engine::GameObject* go = Make("glass");
    auto* renderer = go->AddComponent<engine::MeshRenderer>();
    renderer->SetSharedMaterial(engine::Material::Create("Standard"));
    auto* a = go->AddComponent<MatAnim>();
    a->Curve = engine::AnimationCurve::Linear(0, 0, 1, 4);
    a->Param = "_Dissolve";
    // Lies between frame 29 (0.483 s) and frame 30 (0.5 s), so rounding cannot change which frame
    // is the last.
    a->Duration = 0.49f;
    a->Play();
    // The curve is read in seconds, not as a share of the duration: 0.25 s gives 0.25 * 4 = 1.
    Step(15);
    EXPECT_NEAR(renderer->material()->GetFloat("_Dissolve"), 1, 1e-3f);
    Step(14);
    EXPECT_TRUE(a->isPlaying());
    Step();
    EXPECT_FALSE(a->isPlaying());
    float last = renderer->material()->GetFloat("_Dissolve");
    // That write uses the frame's own time, 0.5 * 4 = 2, not the duration's 0.49 * 4 = 1.96.
    EXPECT_NEAR(last, 2, 1e-3f);  // the first frame past the duration is the last write
    Step(10);
    EXPECT_EQ(renderer->material()->GetFloat("_Dissolve"), last);
}

}  // namespace
}  // namespace ui
