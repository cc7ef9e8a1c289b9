#include "engine/time/frame_pacer.h"

#include <time.h>

#include <cerrno>
#include <cmath>
#include <thread>

namespace engine {

namespace {

class SteadyTimer : public FramePacer::Timer {
  public:
    double Now() override {
        timespec ts{};
        clock_gettime(CLOCK_MONOTONIC, &ts);
        return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
    }
    // An absolute deadline on the same clock as Now, so a signal or a late start never lengthens it.
    void SleepUntil(double deadline) override {
        timespec ts{};
        double whole = std::floor(deadline);
        ts.tv_sec = static_cast<time_t>(whole);
        ts.tv_nsec = static_cast<long>((deadline - whole) * 1e9);
        if (ts.tv_nsec >= 1000000000L) {
            ++ts.tv_sec;
            ts.tv_nsec -= 1000000000L;
        }
        while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &ts, nullptr) == EINTR) {
        }
    }
    void Relax() override { std::this_thread::yield(); }
};

}  // namespace

FramePacer::FramePacer() : ownTimer_(std::make_unique<SteadyTimer>()), timer_(ownTimer_.get()) {}
FramePacer::FramePacer(Timer& timer) : timer_(&timer) {}
FramePacer::~FramePacer() = default;

void FramePacer::Pace(int targetFps) {
    if (targetFps <= 0) {
        deadline_ = -1;
        fps_ = 0;
        return;
    }
    const double period = 1.0 / targetFps;
    double now = timer_->Now();
    if (deadline_ < 0 || targetFps != fps_) {
        // The first paced frame (or a new rate) starts the schedule: this frame's period begins now.
        fps_ = targetFps;
        deadline_ = now + period;
        return;
    }
    if (now >= deadline_) {
        // Late (or vsync already waited): the next period starts at this frame's end.
        deadline_ = now + period;
        return;
    }
    if (deadline_ - now > kPreciseWait) timer_->SleepUntil(deadline_ - kPreciseWait);
    while (timer_->Now() < deadline_) timer_->Relax();
    deadline_ += period;
}

}  // namespace engine
