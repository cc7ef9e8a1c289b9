/*
 * Checks how an animator picks its state, what it exposes for posing and how it copes with bad
 * names, borrowed avatars and template data. Most tests share one controller set in SetUp, change
 * parameters, run a frame so that transitions are tried, and then read the state. The template
 * test instead builds a second object whose animator gets its controller from JSON.
 */
#include "engine/anim/animation_curve.h"
#include "engine/scene/template.h"
#include "tests/engine/anim/anim_fixture.h"

namespace test {
namespace {

using engine::LogLevel;

// Walk is listed before Run and Run's conditions include Walk's, so the order in which they are
// tried matters. Recover has no "when" and can be entered only from Strike at the end of its clip,
// or by a direct Play.
constexpr const char* kActor = R"({
  "parameters": {"action": 0, "walking": false, "lean": 0.0},
  "states": [
    {"name": "Idle", "when": ["action == 0", "!walking"]},
    {"name": "Walk", "duration": 0.8, "when": "walking"},
    {"name": "Run", "duration": 0.5, "when": ["walking", "lean > 0.5"]},
    {"name": "Strike", "duration": 0.5, "loop": false, "when": "action == 2"},
    {"name": "Recover", "duration": 0.5, "loop": false}
  ],
  "transitions": [{"from": "Strike", "to": "Recover", "exitTime": 1},
                  {"from": "Recover", "to": "Idle", "exitTime": 1, "when": "action != 2"}]})";

class AnimatorStates : public AnimFixture {
  protected:
    void SetUp() override { animator->SetController(Controller(kActor)); }
};

TEST_F(AnimatorStates, ParametersChooseTheStateInTryOrder) {
    struct Case {
        int action;
        bool walking;
        float lean;
        const char* from;
        const char* expected;
    };
    // Each row is a set of parameters, the state to start from and the state after one frame.
    const Case cases[] = {
        {0, false, 0, "Walk", "Idle"},   {0, true, 0, "Idle", "Walk"},
        {0, true, 0.9f, "Idle", "Walk"},  // Walk's "when" is tried before Run's
        {0, true, 0.9f, "Walk", "Run"},   // no move to the state already playing, so Run is next
        {2, true, 0, "Idle", "Walk"},     // listed order: Walk before Strike
        {2, false, 0, "Idle", "Strike"}, {1, false, 0, "Walk", "Walk"},  // nothing holds: the state stays
    };
    for (const Case& c : cases) {
        // Play sets the starting state whatever the row before left behind. Parameter values
        // outlast a row too, so all three are written each time.
        animator->Play(c.from);
        animator->SetInteger("action", c.action);
        animator->SetBool("walking", c.walking);
        animator->SetFloat("lean", c.lean);
        Frame(1.0f / 60);
        EXPECT_EQ(animator->currentStateName(), c.expected)
            << "action " << c.action << " walking " << c.walking << " lean " << c.lean << " from " << c.from;
    }
}

// Strike reaches 0.5 s, its end, in the fifth frame, but the exit transition is tried at the start
// of a frame and so fires in the sixth.
TEST_F(AnimatorStates, ExitTimeWaitsForTheEndOfTheClip) {
    animator->SetInteger("action", 2);
    Frame(0.1f);
    ASSERT_TRUE(animator->IsInState("Strike"));
    // With 3 neither Strike's nor Idle's "when" holds. Strike can then be left only by its exit
    // time, and Recover is neither pulled back to Strike nor cut short by Idle.
    animator->SetInteger("action", 3);
    Run(0.4f, 0.1f);
    EXPECT_TRUE(animator->IsInState("Strike"));
    Frame(0.1f);
    EXPECT_TRUE(animator->IsInState("Recover"));
    Run(0.5f, 0.1f);
    // One frame beyond the length of Recover, so its end has been reached and its exit transition
    // tried.
    Frame(0.1f);
    EXPECT_TRUE(animator->IsInState("Idle"));
}

TEST_F(AnimatorStates, ExposesClipAndPhaseForPosing) {
    animator->SetBool("walking", true);
    Frame(0.1f);
    Run(0.9f, 0.1f);  // 1.0 s into a 0.8 s loop
    ASSERT_NE(animator->currentClip(), nullptr);
    EXPECT_EQ(animator->currentClip()->name, "Walk");
    // normalizedTime keeps counting across passes, 1.0 / 0.8 = 1.25, while the phase is only its
    // fraction, 0.25.
    EXPECT_NEAR(animator->normalizedTime(), 1.0f / 0.8f, 1e-4);
    EXPECT_NEAR(animator->pose().phase, 0.25f, 1e-4);
    animator->speed = 0;
    Frame(0.1f);
    EXPECT_NEAR(animator->pose().phase, 0.25f, 1e-4);
    animator->speed = -1;  // plays as 0
    Frame(0.1f);
    EXPECT_NEAR(animator->pose().phase, 0.25f, 1e-4);
}

// Repeats each bad call to show that a message is logged once per mistake. Neither a wrong name
// nor a wrong type may alter the parameters or the state.
TEST_F(AnimatorStates, BadNamesAreLoggedOnceAndChangeNothing) {
    engine::LogCapture capture;
    for (int i = 0; i < 3; ++i) {
        animator->SetInteger("acton", 1);
        animator->SetBool("action", true);
    }
    // Reading an unknown parameter gives 0, and the count on the next line shows it adds no second
    // message.
    EXPECT_EQ(animator->GetInteger("acton"), 0);
    EXPECT_EQ(capture.Count(LogLevel::Error, "no parameter 'acton'"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "'action' is int, not bool"), 1);
    EXPECT_EQ(animator->GetInteger("action"), 0);
    animator->Play("Fly");
    EXPECT_EQ(capture.Count(LogLevel::Error, "no state 'Fly'"), 1);
    EXPECT_TRUE(animator->IsInState("Idle"));

    // An animator without a controller accepts calls and frames; it reports the problem and has no
    // clip.
    engine::Animator* bare = engine::CreateGameObject("Bare")->AddComponent<engine::Animator>();
    bare->SetInteger("action", 1);
    bare->Play("Idle");
    Frame(0.1f);
    EXPECT_EQ(capture.Count(LogLevel::Error, "no controller"), 2);
    EXPECT_EQ(bare->currentClip(), nullptr);
}

// Posing can be aimed at another object's model while states and events stay with this animator.
// When that model is destroyed the pose root falls back to the animator's own object, so no stale
// pointer is handed out.
TEST_F(AnimatorStates, TakesTheAvatarOfAChildModel) {
    engine::GameObject* model = engine::CreateGameObject("Model", &actor->transform());
    auto* modelAnimator = model->AddComponent<engine::Animator>();
    modelAnimator->rig = "humanoid";
    EXPECT_EQ(animator->poseRoot(), actor);

    animator->SetAvatar(modelAnimator->avatar());
    EXPECT_EQ(animator->poseRoot(), model);
    EXPECT_EQ(animator->avatar().rig, "humanoid");
    // The actor's animator still runs its own states and events on the actor.
    animator->SetBool("walking", true);
    Frame(0.1f);
    EXPECT_TRUE(animator->IsInState("Walk"));

    engine::Destroy(model);
    Frame(0.1f);
    EXPECT_EQ(animator->poseRoot(), actor);

    // Starts capturing only now, so the count covers just the empty avatar.
    engine::LogCapture capture;
    animator->SetAvatar(engine::Avatar{});
    EXPECT_EQ(capture.Count(LogLevel::Error, "no live model"), 1);
}

// A component with a curve field, as the curve-driven components hold them.
class CurveHolder : public engine::Component {
  public:
    engine::AnimationCurve curve;
};

TEST_F(AnimatorStates, TemplatesHoldControllersAndCurves) {
    auto& registry = engine_.registry();
    engine::RegisterAnimComponents(registry);
    registry.Register<CurveHolder>("CurveHolder").Field("curve", &CurveHolder::curve);
    auto parsed = engine::Template::Parse("t", "t.json", R"({"name": "Guard", "components": [
        {"type": "Animator", "speed": 2, "rig": "guard",
         "controller": {"parameters": {"action": 0},
                        "states": [{"name": "Stand"}, {"name": "Walk", "when": "action == 1",
                                    "events": [{"time": 0.5, "call": "Step"}]}]}},
        {"type": "EventLog"},
        {"type": "CurveHolder", "curve": {"keys": [[0, 0], [2, 4]], "tangents": "linear", "post": "PingPong"}}]})");
    // Comes after Parse and before Instantiate: parsing accepts the type name as plain text, and
    // the component is created only when the object is built.
    registry.Register<EventLog>("EventLog");
    ASSERT_TRUE(parsed.ok()) << parsed.message();
    engine::GameObject* guard = engine::Instantiate(**parsed);
    ASSERT_NE(guard, nullptr);
    auto* a = guard->GetComponent<engine::Animator>();
    auto* events = guard->GetComponent<EventLog>();
    ASSERT_NE(a, nullptr);
    EXPECT_FLOAT_EQ(a->speed, 2);
    EXPECT_EQ(a->avatar().rig, "guard");
    a->SetInteger("action", 1);
    Run(0.3f, 0.1f);  // 0.6 s of clip at speed 2
    EXPECT_TRUE(a->IsInState("Walk"));
    EXPECT_EQ(events->Count("Step"), 1);
    // The curve is a line from (0, 0) to (2, 4) that runs back after its end, so time 3 reads as
    // time 1 and gives 2.
    EXPECT_FLOAT_EQ(guard->GetComponent<CurveHolder>()->curve.Evaluate(3), 2);

    engine::LogCapture capture;
    auto missing = engine::Template::Parse(
        "m", "m.json", R"({"name": "M", "components": [{"type": "Animator", "controller": "anim/none"}]})");
    // The template itself is well formed. The controller's name is looked up on Instantiate, which
    // logs the error and returns null instead of a half-built object.
    ASSERT_TRUE(missing.ok());
    EXPECT_EQ(engine::Instantiate(**missing), nullptr);
    EXPECT_GE(capture.Count(LogLevel::Error, "missing animator controller 'anim/none'"), 1);
}

}  // namespace
}  // namespace test
