/*
 * Checks CoroutineTool, which holds four kinds of callbacks that a driver runs in a fixed order
 * each frame: keyed coroutines, ticks that run until they return true, mono updates, and delayed
 * calls. The tests register callbacks that write to a shared log or counter, step the world frame
 * by frame, and compare what ran. Much of it concerns changes made while a pass is under way,
 * where the kinds differ in when a stop takes effect. Time is driven through the world's clock, so
 * delays are exact and nothing waits.
 */
#include "game/coroutine_tool.h"

#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/time/time.h"
#include "game/scheduler_driver.h"
#include "tests/game/game_world.h"

namespace {

using game::CoroutineTool;

class SchedulerTest : public ::testing::Test {
  protected:
    CoroutineTool& Tool() { return CoroutineTool::Instance(); }
    test::GameWorld world_;
    std::vector<std::string> log_;
};

TEST_F(SchedulerTest, TheDriverRunsItsStagesInOrder) {
    Tool().StartCoroutine("k", [&] { log_.push_back("keyed"); });
    Tool().StartUpdate(
        "t",
        [&](const std::any&) {
            log_.push_back("tick");
            return false;
        },
        [](const std::any&) {}, {});
    Tool().StartMonoUpdate("m", [&](const std::any&, const std::any&, float) { log_.push_back("update"); },
                           {}, {});
    // A delay of 0 does not call at once: it waits for the delayed stage, the last one of the next
    // frame.
    Tool().CallMethodAfterSeconds([&] { log_.push_back("delayed"); }, 0);
    world_.Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"keyed", "tick", "update", "delayed"}));
}

TEST_F(SchedulerTest, DelayedCallsFireOnRealTimeInDueThenSchedulingOrder) {
    // From 10.0 the calls are due at 10.3, 10.1 and 10.3. The frames below reach 10.05 (none),
    // 10.11 (b), 10.21 (none) and 10.31 (a, then c, as scheduled).
    world_.clock().Set(10.0);
    world_.Frame(0);
    Tool().CallMethodAfterSeconds([&] { log_.push_back("a0.3"); }, 0.3f);
    Tool().CallMethodAfterSeconds([&] { log_.push_back("b0.1"); }, 0.1f);
    Tool().CallMethodAfterSeconds([&] { log_.push_back("c0.3"); }, 0.3f);
    world_.Frame(0.05);
    EXPECT_TRUE(log_.empty());
    world_.Frame(0.06);
    EXPECT_EQ(log_, (std::vector<std::string>{"b0.1"}));
    world_.Frame(0.1);
    EXPECT_EQ(log_.size(), 1u);
    world_.Frame(0.1);
    EXPECT_EQ(log_, (std::vector<std::string>{"b0.1", "a0.3", "c0.3"}));
    EXPECT_EQ(Tool().delayedCount(), 0u);
}

TEST_F(SchedulerTest, ACallScheduledFromACallbackWithNoDelayFiresInTheSameWalkAndRecordsArePooled) {
    Tool().CallMethodAfterSeconds(
        [&] {
            log_.push_back("outer");
            Tool().CallMethodAfterSeconds([&] { log_.push_back("inner"); }, 0);
        },
        0);
    world_.Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"outer", "inner"}));
    // Two records, because the outer one is still in use while its callback schedules the inner
    // one and can't be reused for it. The next call then takes one from the pool and leaves 1.
    EXPECT_EQ(game::DelayPair::PoolSize(), 2u);
    Tool().CallMethodAfterSeconds([&] {}, 1);
    EXPECT_EQ(game::DelayPair::PoolSize(), 1u);
}

TEST_F(SchedulerTest, CallsDueDuringAPauseAllFireInTheFirstFrameAfter) {
    // d is captured by value, since the loop variable is gone by the time the callback runs; the
    // rest is reached by reference.
    for (float d : {1.0f, 5.0f, 20.0f})
        Tool().CallMethodAfterSeconds([&, d] { log_.push_back(std::to_string(d)); }, d);
    world_.engine().SetPaused(true);
    // The clock moves 30 seconds, past all three delays, but a paused frame runs no delayed call.
    // The calls are kept, not dropped, and become due together after the pause.
    world_.Frame(30.0);
    EXPECT_TRUE(log_.empty());
    world_.engine().SetPaused(false);
    world_.Frame();
    EXPECT_EQ(log_.size(), 3u);
}

TEST_F(SchedulerTest, KeyedCallbacksFollowTheKeyRules) {
    engine::LogCapture capture;
    Tool().StartCoroutine("k", [&] { log_.push_back("f"); });
    Tool().StartCoroutine("k", [&] { log_.push_back("g"); });  // replaces the pending f
    world_.Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"g"}));
    Tool().StartCoroutine("k", [&] { log_.push_back("h"); });  // running key: logged, g keeps running
    world_.Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"g", "g"}));
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "k"), 1);
    // A stop frees the key at once, so the start right after it is accepted. A mono update
    // differs: its key stays taken until a later frame.
    Tool().StopCoroutine("k");
    Tool().StartCoroutine("k", [&] { log_.push_back("h"); });  // stop then start: h from the next step
    world_.Frame();
    EXPECT_EQ(log_.back(), "h");
    Tool().StopCoroutine("k");
    world_.Frame();
    EXPECT_EQ(log_.size(), 3u);
}

// A keyed callback that stops itself and a later key during the pass: the pass runs to its end over the
// table it began with, and both are gone from the next pass on while the others go on.
TEST_F(SchedulerTest, AKeyedStopDuringItsOwnPassTakesEffectFromTheNextPass) {
    Tool().StartCoroutine("a", [&] {
        log_.push_back("a");
        Tool().StopCoroutine("b");
        Tool().StopCoroutine("a");
    });
    Tool().StartCoroutine("b", [&] { log_.push_back("b"); });
    Tool().StartCoroutine("c", [&] { log_.push_back("c"); });
    world_.Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "b", "c"}));
    // Only c runs in these two frames, which adds two entries to the three of the first pass.
    world_.Frames(2);
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "b", "c", "c", "c"}));
}

TEST_F(SchedulerTest, TickUntilTrueAndStoppedUpdatesEndAsSpecified) {
    int ticks = 0, stops = 0;
    Tool().StartUpdate(
        "t", [&](const std::any&) { return ++ticks == 3; }, [&](const std::any&) { ++stops; }, {});
    int updates = 0;
    Tool().StartMonoUpdate("m", [&](const std::any&, const std::any&, float) { ++updates; }, {}, {});
    world_.Frames(2);
    Tool().StopMonoUpdate("m");
    // Stopping only marks the update. The key stays in use until the driver's next pass, so
    // starting under the same key is refused until then.
    EXPECT_TRUE(Tool().cheakUpdateKey("m"));
    EXPECT_FALSE(Tool().StartMonoUpdate("m", [](const std::any&, const std::any&, float) {}, {}, {}));
    world_.Frames(3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(stops, 1);
    // Two runs before the stop and one more in the frame after it: the update still gets a final
    // call before it is removed.
    EXPECT_EQ(updates, 3);
    EXPECT_FALSE(Tool().cheakUpdateKey("m"));
}

TEST_F(SchedulerTest, TablesChangedInTheirOwnPassAndBadCallbacksAreSafe) {
    engine::LogCapture capture;
    Tool().StartCoroutine("a", [&] {
        log_.push_back("a");
        // Stopping everything cuts the running pass short, so b never runs. Stopping b by its key
        // would still have let it run once in this pass.
        Tool().StopAllCoroutine();
    });
    Tool().StartCoroutine("b", [&] { log_.push_back("b"); });
    Tool().StartUpdate(
        "t1",
        [&](const std::any&) {
            // Adds to the tick table while that table is being walked, and then ends t1 itself.
            // The new tick must neither get lost nor run twice.
            Tool().StartUpdate(
                "t2",
                [&](const std::any&) {
                    log_.push_back("t2");
                    return true;
                },
                [](const std::any&) {}, {});
            return true;
        },
        [](const std::any&) {}, {});
    Tool().StartMonoUpdate(
        "boom", [](const std::any&, const std::any&, float) { throw std::runtime_error("x"); }, {}, {});
    EXPECT_FALSE(Tool().StartMonoUpdate("null", nullptr, {}, {}));
    // An empty callback is refused when it is scheduled, with an error, instead of failing later
    // when it is due.
    Tool().CallMethodAfterSeconds(game::CoroutineTool::Callback(), 0);
    // Two frames give t2 time to run even if a tick added during a pass waits for the next one.
    world_.Frame();
    world_.Frame();
    EXPECT_EQ(log_, (std::vector<std::string>{"a", "t2"}));
    EXPECT_FALSE(Tool().cheakUpdateKey("boom"));
    EXPECT_GE(capture.Count(engine::LogLevel::Error, "refused"), 2);
    // One error over two frames: a mono update that throws is removed after its first failure and
    // doesn't stop the other callbacks.
    EXPECT_EQ(capture.Count(engine::LogLevel::Error, "threw"), 1);
}

TEST_F(SchedulerTest, TheDriverSurvivesASceneLoad) {
    game::SchedulerDriver* driver = Tool().Driver();
    ASSERT_TRUE(world_.engine().LoadSceneNow("Main"));
    // The same driver object has to survive the load. The delayed call below then shows that it is
    // still being run, and only once per frame.
    EXPECT_EQ(Tool().Driver(), driver);
    Tool().CallMethodAfterSeconds([&] { log_.push_back("x"); }, 0);
    world_.Frame();
    EXPECT_EQ(log_.size(), 1u);
}

}  // namespace
