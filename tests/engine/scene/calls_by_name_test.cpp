/*
 * Checks calls scheduled by method name, coroutines and frame timing against game time. The tests
 * step the engine by frames of a fixed length, and a small component records when it was called or
 * how far its routine got. A method can be invoked by name once it is registered, which the
 * fixture does before each test.
 */
#include <functional>
#include <string>
#include <vector>

#include "engine/scene/method_registry.h"
#include "engine/time/time.h"
#include "tests/support/engine_fixture.h"

using namespace engine;

namespace {

class Caller : public Component {
  public:
    void Tick() { fired.push_back(Time::time()); }
    Coroutine Blink() {
        ++routineSteps;
        co_await WaitForSeconds(0.1f);
        ++routineSteps;
        co_await NextFrame();
        ++routineSteps;
    }
    std::vector<float> fired;
    int routineSteps = 0;
};

// One row of the table; act may be null, and an empty expected means the call must never fire.
struct CallCase {
    const char* name;
    std::function<void(Caller&, engine::Engine&, GameObject&)> act;  // after the call is scheduled
    bool repeating;
    int frames;
    std::vector<float> expected;  // game times of the calls
};

class CallsByNameTest : public testing_support::EngineFixture {
  protected:
    void SetUp() override {
        EngineFixture::SetUp();
        MethodRegistry::Register<Caller>("Tick", &Caller::Tick);
    }
};

TEST_F(CallsByNameTest, DelayedCallsTable) {
    const float f = 0.02f;  // frames of 0.02 s keep times exact enough to compare
    std::vector<CallCase> cases = {
        {"fires at the first frame reaching its time", nullptr, false, 5, {0.06f}},
        {"a pause holds it",
         [](Caller&, engine::Engine& e, GameObject&) { e.SetPaused(true); },
         false,
         5,
         {}},
        {"repeating keeps its period", nullptr, true, 12, {0.06f, 0.12f, 0.18f, 0.24f}},
        {"cancel stops it",
         [](Caller& c, engine::Engine&, GameObject&) { c.CancelInvoke("Tick"); },
         true,
         12,
         {}},
        {"switched off still runs",
         [](Caller&, engine::Engine&, GameObject& go) { go.SetActive(false); },
         false,
         5,
         {0.06f}},
    };
    for (const auto& tc : cases) {
        SCOPED_TRACE(tc.name);
        // The pause case leaves the engine paused if it stops early, and game time would then
        // stand still.
        engine().SetPaused(false);
        GameObject* go = CreateGameObject(tc.name);
        Caller* c = go->AddComponent<Caller>();
        // Game time runs on from case to case, so the calls are compared relative to this.
        float start = Time::time();
        // Frames land on 0.02, 0.04, 0.06, so a call due at 0.05 fires at 0.06. Repeats are due at
        // 0.11, 0.17 and 0.23 and fire at 0.12, 0.18 and 0.24, the last of 12 frames.
        if (tc.repeating)
            c->InvokeRepeating("Tick", 0.05f, 0.06f);
        else
            c->Invoke("Tick", 0.05f);
        EXPECT_TRUE(c->IsInvoking("Tick"));
        if (tc.act) tc.act(*c, engine(), *go);
        Step(tc.frames, f);
        // Stops on a wrong count, so the loop below cannot index past the end of fired.
        ASSERT_EQ(c->fired.size(), tc.expected.size());
        for (size_t i = 0; i < tc.expected.size(); ++i)
            EXPECT_NEAR(c->fired[i] - start, tc.expected[i], 1e-4);
        engine().SetPaused(false);
        c->CancelInvoke();
        Destroy(go);
        // Destruction waits for the end of a frame, so one more is run before the next case.
        Step(1, f);
    }
}

TEST_F(CallsByNameTest, DestroyCancelsPendingCalls) {
    GameObject* go = CreateGameObject("g");
    Caller* c = go->AddComponent<Caller>();
    c->InvokeRepeating("Tick", 0.01f, 0.01f);
    Destroy(go);
    Step(1, 0.02);  // flushed at the end of this frame; the call in this frame may still run
    EXPECT_EQ(engine().invoker().Count(), 0u);
}

TEST_F(CallsByNameTest, UnknownMethodIsAnErrorNotACrash) {
    GameObject* go = CreateGameObject("g");
    Caller* c = go->AddComponent<Caller>();
    c->Invoke("NoSuchMethod", 0);
    EXPECT_FALSE(c->IsInvoking("NoSuchMethod"));
    Step(1);
}

TEST_F(CallsByNameTest, RoutineWaitsOnGameTimeAndStopsOnDeactivation) {
    GameObject* go = CreateGameObject("r");
    Caller* c = go->AddComponent<Caller>();
    c->StartCoroutine(c->Blink());
    EXPECT_EQ(c->routineSteps, 1);  // runs to its first wait at once
    Step(4, 0.02);
    EXPECT_EQ(c->routineSteps, 1);
    Step(1, 0.02);  // t = 0.1
    EXPECT_EQ(c->routineSteps, 2);
    Step(1, 0.02);
    // NextFrame resumed the routine one frame on; it then ran to its end and left the list.
    EXPECT_EQ(c->routineSteps, 3);
    EXPECT_EQ(engine().coroutines().Count(), 0u);

    c->routineSteps = 0;
    c->StartCoroutine(c->Blink());
    go->SetActive(false);
    go->SetActive(true);
    Step(10, 0.02);
    // Deactivation drops the routine for good: 0.2 s after reactivation it has not moved on,
    // unlike a delayed Invoke, which survives being switched off.
    EXPECT_EQ(c->routineSteps, 1);
    EXPECT_EQ(engine().coroutines().Count(), 0u);
}

TEST_F(CallsByNameTest, FrameDeltaIsCappedAndFixedStepsBounded) {
    struct Counter : Component {
        int steps = 0;
        void FixedUpdate() override { ++steps; }
    };
    GameObject* go = CreateGameObject("c");
    Counter* k = go->AddComponent<Counter>();
    Step(1, 1.0);  // a long stall counts as 0.1 s: five steps
    EXPECT_FLOAT_EQ(Time::deltaTime(), 0.1f);
    // Fixed steps are 0.02 s, so the capped 0.1 s holds five.
    EXPECT_EQ(k->steps, 5);
    Step(1, 0.02);
    EXPECT_EQ(k->steps, 6);
}

}  // namespace
