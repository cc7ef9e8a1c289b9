#include "engine/time/frame_pacer.h"

#include <vector>

#include <gtest/gtest.h>

namespace engine {
namespace {

// Time moves only by the frames' own work, by sleeping (which wakes `wakeLate` after its deadline) and
// by each look at the clock during the precise wait.
class FakeTimer : public FramePacer::Timer {
  public:
    double now = 100;
    double wakeLate = 0.0002;
    double pollCost = 0.00001;
    std::vector<double> sleeps;  // requested deadlines
    int relaxes = 0;
    double Now() override { return now; }
    void SleepUntil(double deadline) override {
        sleeps.push_back(deadline);
        if (deadline > now) now = deadline + wakeLate;
    }
    void Relax() override {
        ++relaxes;
        now += pollCost;
    }
};

constexpr double kPeriod = 1.0 / 60;

struct PaceCase {
    const char* name;
    std::vector<double> work;  // each frame's work before Pace, seconds
    std::vector<double> ends;  // expected time each Pace returns, from the first frame's start
    int sleeps;                // expected sleeps in all
};

class FramePacerTable : public ::testing::TestWithParam<PaceCase> {};

TEST_P(FramePacerTable, FramesEndOnTheirDeadlines) {
    const PaceCase& c = GetParam();
    FakeTimer timer;
    FramePacer pacer(timer);
    const double start = timer.now;
    for (size_t i = 0; i < c.work.size(); ++i) {
        timer.now += c.work[i];
        pacer.Pace(60);
        EXPECT_NEAR(timer.now - start, c.ends[i], 2e-5) << "frame " << i;
    }
    EXPECT_EQ(static_cast<int>(timer.sleeps.size()), c.sleeps);
    // The precise wait covers only the moment after the sleep: never a frame's worth of polling.
    EXPECT_LE(timer.relaxes,
              static_cast<int>(c.work.size()) * (FramePacer::kPreciseWait / timer.pollCost + 1));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FramePacerTable,
    ::testing::Values(
        // The first frame starts the schedule; every early frame then ends on its deadline.
        PaceCase{"early frames",
                 {0.004, 0.004, 0.004, 0.004},
                 {0.004, 0.004 + kPeriod, 0.004 + 2 * kPeriod, 0.004 + 3 * kPeriod},
                 3},
        // A late frame is not waited for, and the frame after it gets a whole period, not a shortened one.
        PaceCase{
            "a late frame restarts the schedule", {0.004, 0.030, 0.004}, {0.004, 0.034, 0.034 + kPeriod}, 1},
        // Presenting that already waits (vsync) ends each frame past its deadline: no sleeping at all.
        PaceCase{"vsync waits",
                 {0.004, kPeriod + 0.0001, kPeriod + 0.0001},
                 {0.004, 0.004 + kPeriod + 0.0001, 0.004 + 2 * kPeriod + 0.0002},
                 0},
        // Inside the precise-wait window there is nothing to sleep for.
        PaceCase{"almost on time", {0.004, kPeriod - 0.0003}, {0.004, 0.004 + kPeriod}, 0}),
    [](const ::testing::TestParamInfo<PaceCase>& info) {
        std::string n = info.param.name;
        for (char& ch : n)
            if (!std::isalnum(static_cast<unsigned char>(ch))) ch = '_';
        return n;
    });

TEST(FramePacer, NoTargetLeavesTheLoopUnpaced) {
    FakeTimer timer;
    FramePacer pacer(timer);
    for (int i = 0; i < 3; ++i) {
        timer.now += 0.001;
        pacer.Pace(0);
    }
    EXPECT_DOUBLE_EQ(timer.now, 100.003);
    EXPECT_TRUE(timer.sleeps.empty());
    EXPECT_EQ(timer.relaxes, 0);
}

TEST(FramePacer, ANewRateStartsANewSchedule) {
    FakeTimer timer;
    FramePacer pacer(timer);
    pacer.Pace(60);
    timer.now += 0.001;
    pacer.Pace(30);  // the new rate's first frame: no wait on the old schedule
    EXPECT_NEAR(timer.now, 100.001, 1e-9);
    timer.now += 0.001;
    pacer.Pace(30);
    EXPECT_NEAR(timer.now, 100.001 + 1.0 / 30, 2e-5);
}

// The steady timer really sleeps: a few paced frames take their periods, within a generous margin for
// a loaded machine (lateness only lengthens frames).
TEST(FramePacer, SteadyClockFramesTakeTheirPeriod) {
    FramePacer pacer;
    struct timespec a {};
    clock_gettime(CLOCK_MONOTONIC, &a);
    for (int i = 0; i < 4; ++i) pacer.Pace(100);
    struct timespec b {};
    clock_gettime(CLOCK_MONOTONIC, &b);
    const double elapsed = static_cast<double>(b.tv_sec - a.tv_sec) + (b.tv_nsec - a.tv_nsec) * 1e-9;
    EXPECT_GE(elapsed, 0.03 - 1e-4);
}

}  // namespace
}  // namespace engine
