// The start-up against a native SDK that answers late, throws or never answers: the level loads on
// the same frame whatever the answer's real delay, and a failed or missing answer starts the game
// as a failed initialisation does.
#include <chrono>

#include "app/game_app.h"
#include "engine/core/log_capture.h"
#include "engine/platform/platform.h"
#include "engine/render/render_system.h"
#include "sdk/init_watch.h"
#include "tests/e2e/e2e_fixture.h"

namespace e2e {
namespace {

// The program holds its second frame until the answer is in: the level is there after it, however
// long the SDK took in real time.
TEST_F(E2eTest, ALateInitAnswerStillLoadsTheLevelOnTheSecondFrame) {
    BootSetup setup;
    setup.standin = "init.delay.ms=400\nadvert.delay.ms=30\n";
    ASSERT_TRUE(game().Boot(setup));  // the first frame asks the SDK
    EXPECT_FALSE(game().HasPlayer());
    const auto before = std::chrono::steady_clock::now();
    game().Frame();
    EXPECT_TRUE(game().HasPlayer());
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(300));
    EXPECT_FALSE(sdk::InitWatch::Waiting());
}

// The frame that shows the level is the first a player can touch: no warm-up step is drawn ahead of
// it or of the frames before it, and the warm-up (what the start-up's wait for the JVM left of it)
// goes on once it has been presented.
TEST_F(E2eTest, PipelinesAreBuiltAheadOfFramesOnlyAfterTheFirstFrameThatShowsTheLevel) {
    ASSERT_TRUE(game().Boot());
    engine::RenderSystem& render = game().app().platform().renderSystem();
    EXPECT_FALSE(game().HasPlayer());
    EXPECT_FALSE(render.warmingUp());
    game().Frame();
    ASSERT_TRUE(game().HasPlayer());
    EXPECT_TRUE(render.warmingUp() || render.warmedUp());
    for (int i = 0; i <= engine::RenderSystem::WarmUpStepCount(); ++i) game().Frame();
    EXPECT_FALSE(render.warmingUp());
    EXPECT_TRUE(render.warmedUp());
    // Once done, the warm-up is not started again by later frames or levels.
    game().Frame();
    EXPECT_FALSE(render.warmingUp());
}

// One case a process: the JVM and the SDK's answer are the process's.
class FailedInit : public E2eTest {
  protected:
    void StartsAsFailed(const char* standin, const char* why) {
        BootSetup setup;
        setup.standin = standin;
        engine::LogCapture log;
        ASSERT_TRUE(game().Boot(setup));
        sdk::InitWatch::SetTimeout(std::chrono::milliseconds(300));
        game().Frame();
        EXPECT_TRUE(game().HasPlayer());
        EXPECT_TRUE(game().IsOpen("MainUI"));
        EXPECT_EQ(log.Count(engine::LogLevel::Error, why), 1);
    }
};

TEST_F(FailedInit, AnInitThatThrowsStartsTheLevel) {
    StartsAsFailed("fail=init\n", "the init call failed");
}

TEST_F(FailedInit, AnInitThatNeverAnswersStartsTheLevelAfterTheTimeout) {
    StartsAsFailed("init.delay.ms=600000\n", "no answer within the time allowed");
}

}  // namespace
}  // namespace e2e
