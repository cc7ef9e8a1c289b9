/*
 * Checks curve evaluation, key insertion and the JSON forms of a curve. Evaluation is
 * table-driven: each row builds a curve, samples it at one time and compares the result with a
 * value worked out by hand from the cubic Hermite formula or from the wrap rule. The parsing tests
 * reuse some of those shapes, so a wrong default tangent or wrap mode shows up as a wrong sample.
 * Rejected input is checked by a fragment of the message.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "engine/anim/animation_curve.h"

namespace {

using engine::AnimationCurve;
using engine::Keyframe;
using engine::WrapMode;

// One sample of one curve. The text in what is printed on failure, because the rows share a single
// EXPECT.
struct CurveCase {
    const char* what;
    AnimationCurve curve;
    float t;
    float expected;
};

// A straight line from (0, 0) to (1, 1), so inside the keys the value equals the time and a
// wrapped result reads directly as the wrapped time: looping 1.25 gives 0.25, ping-pong gives
// 0.75.
AnimationCurve Ramp(WrapMode pre, WrapMode post) {
    AnimationCurve c = AnimationCurve::Linear(0, 0, 1, 1);
    c.preWrapMode = pre;
    c.postWrapMode = post;
    return c;
}

const float kInf = std::numeric_limits<float>::infinity();

TEST(AnimationCurve, EvaluatesTheTable) {
    // Halfway through a segment the Hermite weights are 0.5, 0.125, 0.5 and -0.125. For the "third
    // segment" row the keys at 2 and 4 both hold 3 and the out tangent is 2 over a span of 2, so
    // the sample at 3 is 3 + 0.125 x 4 = 3.5. For the loop that starts at 1, time 3.5 is 2.5 into
    // a span of 2, which wraps to 1.5 and gives 0.5.
    const CurveCase cases[] = {
        {"empty curve", AnimationCurve(), 3, 0},
        {"one key everywhere", AnimationCurve({{2, 7, 1, 1}}), -5, 7},
        {"linear middle", AnimationCurve::Linear(0, 0, 1, 10), 0.5f, 5},
        {"clamp before", AnimationCurve::Linear(0, 0, 1, 10), -1, 0},
        {"clamp after", AnimationCurve::Linear(0, 0, 1, 10), 2, 10},
        {"ease middle", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.5f, 0.5f},
        {"ease quarter: 3s^2 - 2s^3", AnimationCurve::EaseInOut(0, 0, 1, 1), 0.25f, 0.15625f},
        // dt 2, m0 = 2 x 2: h10(0.5) x 4 + h01(0.5) x 1 = 0.5 + 0.5.
        {"hermite tangents scale with the segment", AnimationCurve({{0, 0, 0, 2}, {2, 1, 0, 0}}), 1, 1},
        {"in tangent of the right key", AnimationCurve({{0, 0, 0, 0}, {1, 1, 3, 0}}), 0.5f,
         0.5f - 0.125f * 3},
        {"on a key", AnimationCurve({{0, 0, 0, 0}, {1, 4, 0, 0}, {3, 2, 0, 0}}), 1, 4},
        {"third segment picked", AnimationCurve({{0, 0, 1, 1}, {1, 1, 1, 1}, {2, 3, 2, 2}, {4, 3, 0, 0}}), 3,
         3.5f},
        {"loop after", Ramp(WrapMode::Clamp, WrapMode::Loop), 1.25f, 0.25f},
        {"loop two passes on", Ramp(WrapMode::Clamp, WrapMode::Loop), 2.5f, 0.5f},
        {"loop before", Ramp(WrapMode::Loop, WrapMode::Clamp), -0.25f, 0.75f},
        {"ping-pong coming back", Ramp(WrapMode::Clamp, WrapMode::PingPong), 1.25f, 0.75f},
        {"ping-pong going again", Ramp(WrapMode::Clamp, WrapMode::PingPong), 2.25f, 0.25f},
        {"ping-pong before", Ramp(WrapMode::PingPong, WrapMode::Clamp), -0.25f, 0.25f},
        {"pre wrap leaves after alone", Ramp(WrapMode::Loop, WrapMode::Clamp), 1.5f, 1},
        {"loop over keys not starting at 0",
         AnimationCurve({{1, 0, 1, 1}, {3, 2, 1, 1}}, WrapMode::Clamp, WrapMode::Loop), 3.5f, 0.5f},
        {"infinite tangent holds (step)", AnimationCurve({{0, 1, 0, kInf}, {1, 5, 0, 0}}), 0.99f, 1},
        {"step reaches the next key", AnimationCurve({{0, 1, 0, kInf}, {1, 5, 0, 0}}), 1, 5},
        {"keys given out of order are sorted", AnimationCurve({{1, 10, 10, 10}, {0, 0, 10, 10}}), 0.5f, 5},
    };
    for (const CurveCase& c : cases) EXPECT_NEAR(c.curve.Evaluate(c.t), c.expected, 1e-5f) << c.what;
}

// AddKey returns the index where the key ended up. The key at 0 goes in front of the one at 1 and
// so also returns 0; the second key at 1 overwrites the first and returns 1, leaving two keys.
TEST(AnimationCurve, AddKeyKeepsOrderAndReplacesSameTime) {
    AnimationCurve c;
    EXPECT_EQ(c.AddKey({1, 1, 0, 0}), 0);
    EXPECT_EQ(c.AddKey({0, 0, 0, 0}), 0);
    EXPECT_EQ(c.AddKey({1, 5, 0, 0}), 1);
    ASSERT_EQ(c.length(), 2);
    EXPECT_EQ(c.keys()[1].value, 5);
    EXPECT_EQ(c.endTime(), 1);
}

struct ParseCase {
    const char* json;
    float t;
    float expected;
};

TEST(AnimationCurve, ParsesTheTemplateForms) {
    // The first two rows differ only in tangents: flat ones give the eased 0.15625 at 0.25, linear
    // ones give 0.25. The object form of a key may leave tangents out and they count as 0, so the
    // fourth row matches the third: 0.5 from the values plus 0.125 x 4 from the out tangent.
    const ParseCase cases[] = {
        {R"([[0, 0], [1, 1]])", 0.25f, 0.15625f},  // flat tangents by default
        {R"({"keys": [[0, 0], [1, 1]], "tangents": "linear"})", 0.25f, 0.25f},
        {R"({"keys": [[0, 0, 0, 2], [2, 1, 0, 0]]})", 1, 1},
        {R"({"keys": [{"time": 0, "value": 0, "out": 2}, {"time": 2, "value": 1}]})", 1, 1},
        {R"({"keys": [[0, 0], [1, 1]], "tangents": "linear", "post": "Loop"})", 1.25f, 0.25f},
        {R"({"keys": [[0, 0], [1, 1]], "tangents": "linear", "pre": "PingPong"})", -0.25f, 0.25f},
    };
    for (const ParseCase& c : cases) {
        auto r = engine::ParseAnimationCurve(nlohmann::json::parse(c.json));
        // Fatal, because the next line reads the parsed curve, which exists only on success.
        ASSERT_TRUE(r.ok()) << c.json << ": " << r.message();
        EXPECT_NEAR(r->Evaluate(c.t), c.expected, 1e-5f) << c.json;
    }
}

TEST(AnimationCurve, RejectsBadTemplateFormsWithAReason) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(3)", "expected a curve"},
        {R"([[0]])", "keys[0]"},
        {R"([[1, 0], [0, 1]])", "must not decrease"},
        {R"({"keys": [[0, 0]], "post": "Bounce"})", "post: unknown value 'Bounce'"},
        {R"({"keys": [[0, 0]], "wrap": "Loop"})", "unknown curve field 'wrap'"},
        {R"({"keys": [{"time": 0}]})", "needs time and value"},
        {R"({"keys": [[0, "a"]]})", "expected a number"},
        {R"({"keys": [[0, 0]], "tangents": "smooth"})", "tangents"},
    };
    for (const auto& [text, reason] : cases) {
        auto r = engine::ParseAnimationCurve(nlohmann::json::parse(text));
        ASSERT_FALSE(r.ok()) << text;
        // Looks for a fragment rather than the whole message, so wording around it can change
        // while the offending key, field or value must still be named.
        EXPECT_NE(r.message().find(reason), std::string::npos) << text << " -> " << r.message();
    }
}

}  // namespace
