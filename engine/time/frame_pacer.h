#pragma once
#include <memory>

namespace engine {

// Holds a frame loop to a target frame rate where presenting returns before the frame's time is up (no
// vsync: virtual and remote displays, a swap interval of 0, a minimised window). Frames keep a fixed
// schedule of deadlines one period apart; after a frame that ends early the loop sleeps until just
// before its deadline and waits out the last moment precisely. A frame that ends late starts a new
// schedule from its own end, so a slow frame never makes the next ones rush.
class FramePacer {
  public:
    // Time and sleeping, replaceable in tests.
    class Timer {
      public:
        virtual ~Timer() = default;
        // Monotonic seconds.
        virtual double Now() = 0;
        // Sleeps until about `deadline` (monotonic seconds), waking no earlier than the system allows.
        virtual void SleepUntil(double deadline) = 0;
        // Gives the processor away for a moment while the precise wait polls the time.
        virtual void Relax() = 0;
    };
    // How long before a deadline sleeping stops and the precise wait takes over: more than the usual
    // lateness of a sleeper's wake-up, short enough to cost little.
    static constexpr double kPreciseWait = 0.0008;

    // On the system's steady clock.
    FramePacer();
    explicit FramePacer(Timer& timer);
    ~FramePacer();
    FramePacer(const FramePacer&) = delete;
    FramePacer& operator=(const FramePacer&) = delete;

    // Called once a frame, after presenting: waits for the frame's deadline at `targetFps` frames a
    // second. 0 or less leaves the loop unpaced.
    void Pace(int targetFps);

  private:
    std::unique_ptr<Timer> ownTimer_;
    Timer* timer_;
    double deadline_ = -1;  // the end of the current frame's period; negative until the first frame
    int fps_ = 0;
};

}  // namespace engine
