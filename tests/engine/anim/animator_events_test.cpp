// Events fire once per pass of their clip, in the frame that reaches them, whatever the frame length
// and the playback speed.
#include <algorithm>
#include <cmath>

#include "tests/engine/anim/anim_fixture.h"

namespace test {
namespace {

// Playback speed, frame length in seconds and clip length in seconds for one run of the pass test.
struct PassCase {
    float speed;
    float dt;
    float clipLength;
};

class AnimatorPasses : public AnimFixture, public ::testing::WithParamInterface<PassCase> {};

// Predicts every event from arithmetic alone and compares that list with the log. Events sit at 0,
// a quarter and three quarters of the clip, so both the wrap point and the interior are covered.
// With speed 2, frames of 0.1 s and a 0.15 s clip, each frame covers 0.2 s of clip time, more than
// a whole pass, and still no event may be lost or doubled.
TEST_P(AnimatorPasses, EachEventFiresOncePerPassInTheFrameThatReachesIt) {
    const PassCase c = GetParam();
    const float len = c.clipLength;
    const std::string text = R"({"states": [{"name": "Walk", "duration": )" + std::to_string(len) +
                             R"(, "loop": true, "events": [{"time": 0, "call": "Begin"}, {"time": )" +
                             std::to_string(0.25f * len) + R"(, "call": "Step"}, {"time": )" +
                             std::to_string(0.75f * len) + R"(, "call": "Step"}]}]})";
    animator->SetController(Controller(text));
    animator->speed = c.speed;

    const int frames = 37;
    double end = 0;
    for (int i = 0; i < frames; ++i) {
        Frame(c.dt);
        end = engine::Time::timeAsDouble();
    }

    // Occurrences in game time: clip time runs at `speed` from the first frame on.
    struct Occurrence {
        std::string name;
        double at;
    };
    std::vector<Occurrence> expected;
    const double clipEnd = end * c.speed;
    // Goes a little past the end on purpose; the test against clipEnd below drops what was not
    // reached.
    for (int pass = 0; pass * len <= clipEnd + 1; ++pass)
        for (auto [name, t] :
             {std::pair<const char*, float>{"Begin", 0.0f}, {"Step", 0.25f}, {"Step", 0.75f}}) {
            double clipTime = pass * static_cast<double>(len) + static_cast<double>(t) * len;
            // Dividing by speed turns clip time back into game time: at speed 2, an event 0.5 s
            // into the clip is due at 0.25 s. Occurrences within 1e-4 of the end are left out,
            // because float rounding decides whether the last frame reached them.
            if (clipTime <= clipEnd - 1e-4) expected.push_back({name, clipTime / c.speed});
        }

    const auto& hits = log->hits;
    ASSERT_GE(hits.size(), expected.size());
    ASSERT_LE(hits.size(), expected.size() + 1);  // one may sit within rounding of the last frame's end
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE("occurrence " + std::to_string(i) + " at " + std::to_string(expected[i].at));
        EXPECT_EQ(hits[i].name, expected[i].name);
        // Fired in the frame whose end first reaches the occurrence.
        EXPECT_GE(hits[i].time, expected[i].at - 1e-5);
        // The log holds the time of the frame's end, so a hit may be up to one frame later than
        // its due time but not more. An event due at 0.25 with frames of 0.1 s is logged at 0.3.
        EXPECT_LT(hits[i].time, expected[i].at + c.dt + 1e-5);
    }
}

INSTANTIATE_TEST_SUITE_P(SpeedsAndFrames, AnimatorPasses,
                         ::testing::Values(PassCase{1, 1.0f / 60, 1.0f}, PassCase{2, 1.0f / 60, 1.0f},
                                           PassCase{1, 0.1f, 1.0f}, PassCase{2, 0.1f, 1.0f},
                                           // Several passes inside one frame.
                                           PassCase{2, 0.1f, 0.15f}, PassCase{1, 0.1f, 0.03f}),
                         [](const auto& info) {
                             const PassCase& c = info.param;
                             // Test names must be unique and hold only letters, digits and
                             // underscores, so fractions are written as whole milliseconds: 1/60 s
                             // becomes dt17ms.
                             return "speed" + std::to_string(static_cast<int>(c.speed)) + "_dt" +
                                    std::to_string(static_cast<int>(std::lround(c.dt * 1000))) + "ms_clip" +
                                    std::to_string(static_cast<int>(std::lround(c.clipLength * 1000))) + "ms";
                         });

class AnimatorEvents : public AnimFixture {};

// Strike is a one-shot whose last event lies exactly at the clip's end, so that boundary has to be
// included. No transition leaves Strike on its own; only a change of the parameter does.
constexpr const char* kStrike = R"({
  "parameters": {"action": 0},
  "states": [
    {"name": "Idle", "duration": 1, "when": "action == 0"},
    {"name": "Strike", "duration": 0.5, "loop": false, "when": "action == 2",
     "events": [{"time": 0.2, "call": "Hit"}, {"time": 0.5, "call": "Over"}]},
    {"name": "Recover", "duration": 1, "when": "action == 3"}
  ]})";

// Two seconds run far past the 0.5 s clip while the parameter stays 2. The state that is already
// playing must not be entered again, or the events would repeat.
TEST_F(AnimatorEvents, AOneShotClipFiresItsEventsOnceAndHoldsAtItsEnd) {
    for (float speed : {1.0f, 2.0f}) {
        SCOPED_TRACE("speed " + std::to_string(speed));
        // Both speeds share one log, so it is emptied to count the events of this round only.
        log->hits.clear();
        animator->SetController(Controller(kStrike));
        animator->speed = speed;
        animator->SetInteger("action", 2);
        Run(2.0f, 0.1f);
        EXPECT_EQ(log->Count("Hit"), 1);
        EXPECT_EQ(log->Count("Over"), 1);
        EXPECT_TRUE(animator->IsInState("Strike"));
        EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.0f);
        // At the end of a one-shot the phase stays at 1 instead of wrapping to 0 as it would for a
        // loop.
        EXPECT_FLOAT_EQ(animator->pose().phase, 1.0f);
    }
}

// Transitions are tried before the clip advances. Strike is entered in the first frame and already
// gains 0.1 s there, so five frames reach 0.5 and fire Over. The parameter it sets is then looked
// at only in the sixth frame.
TEST_F(AnimatorEvents, AnEventThatChangesTheParameterMovesOnNextFrame) {
    animator->SetController(Controller(kStrike));
    log->onOver = [this] { animator->SetInteger("action", 3); };
    animator->SetInteger("action", 2);
    Run(0.5f, 0.1f);
    EXPECT_TRUE(animator->IsInState("Strike"));
    Frame(0.1f);
    EXPECT_TRUE(animator->IsInState("Recover"));
    EXPECT_EQ(log->Count("Over"), 1);
}

TEST_F(AnimatorEvents, RestartingTheStateFromAnEventDropsTheRestOfTheOldPass) {
    // Both events lie in one frame; the first jumps the clip past the second, whose pass is gone.
    animator->SetController(Controller(R"({"states": [{"name": "A", "duration": 1, "loop": false,
        "events": [{"time": 0.15, "call": "Over"}, {"time": 0.2, "call": "Hit"}, {"time": 0.5, "call": "Step"}]}]})"));
    log->onOver = [this] { animator->Play("A", 0.3f); };
    Frame(0.1f);
    Frame(0.1f);  // window (0.1, 0.2]: Over fires and jumps to 0.3
    // Playback goes on from 0.3, beyond both Over and Hit, so Step at 0.5 is the one event still
    // ahead.
    Run(1.0f, 0.1f);
    EXPECT_EQ(log->Count("Over"), 1);
    EXPECT_EQ(log->Count("Hit"), 0);
    EXPECT_EQ(log->Count("Step"), 1);
}

// The state changes to B at once, while A goes on advancing underneath until the blend is over.
TEST_F(AnimatorEvents, TheOutgoingClipKeepsFiringDuringABlend) {
    animator->SetController(Controller(R"({
      "parameters": {"go": false},
      "states": [{"name": "A", "duration": 0.4, "events": [{"time": 0.3, "call": "Step"}]},
                 {"name": "B", "duration": 1}],
      "transitions": [{"from": "A", "to": "B", "when": "go", "blend": 0.25}]})"));
    Frame(0.1f);
    Frame(0.1f);
    animator->SetBool("go", true);
    Frame(0.1f);  // A at 0.3 during the blend
    EXPECT_TRUE(animator->IsInState("B"));
    EXPECT_TRUE(animator->isBlending());
    EXPECT_EQ(log->Count("Step"), 1);
    const auto pose = animator->pose();
    ASSERT_NE(pose.fromClip, nullptr);
    EXPECT_EQ(pose.fromClip->name, "A");
    // The blend has run for 0.1 of its 0.25 seconds, which is a weight of 0.4.
    EXPECT_NEAR(pose.weight, 0.4f, 1e-5);
    Run(1.0f, 0.1f);
    EXPECT_FALSE(animator->isBlending());
    // A is dropped when the blend ends, at about 0.45 of its own time, before a second pass would
    // bring Step round again at 0.7.
    EXPECT_EQ(log->Count("Step"), 1);
}

TEST_F(AnimatorEvents, AnEventWithoutAReceiverIsLoggedOnce) {
    engine::LogCapture capture;
    animator->SetController(Controller(
        R"({"states": [{"name": "A", "duration": 0.1, "events": [{"time": 0.05, "call": "Nobody"}]}]})"));
    // The 0.1 s clip passes its event in frame after frame, but the missing receiver is reported a
    // single time.
    Run(1.0f, 0.1f);
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "'Nobody'"), 1);
}

TEST_F(AnimatorEvents, ASwitchedOffAnimatorStandsStillAndRestartsWhenSwitchedOn) {
    animator->SetController(Controller(kStrike));
    animator->SetInteger("action", 2);
    // Leaves Strike at 0.1, short of Hit at 0.2, so any progress while switched off would show as
    // a hit.
    Frame(0.1f);
    animator->SetEnabled(false);
    Run(1.0f, 0.1f);
    EXPECT_EQ(log->Count("Hit"), 0);
    animator->SetEnabled(true);
    EXPECT_TRUE(animator->IsInState("Idle"));  // the default state; the parameter is kept
    EXPECT_EQ(animator->GetInteger("action"), 2);
    // The kept value 2 moves Idle to Strike on the next frame, and Strike plays from its start,
    // which gives one Hit.
    Run(1.0f, 0.1f);
    EXPECT_EQ(log->Count("Hit"), 1);
}

}  // namespace
}  // namespace test
