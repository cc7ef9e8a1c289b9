#pragma once

namespace engine {

// Source of real time in seconds. The engine reads it once per frame for game time and on every
// query for real time since start-up.
class Clock {
  public:
    virtual ~Clock() = default;
    virtual double Now() = 0;
};

// Wall clock since construction.
class SteadyClock : public Clock {
  public:
    SteadyClock();
    double Now() override;

  private:
    double origin_;
};

// Test clock: time moves only when told.
class ManualClock : public Clock {
  public:
    double Now() override { return now_; }
    void Advance(double seconds) { now_ += seconds; }
    void Set(double seconds) { now_ = seconds; }

  private:
    double now_ = 0;
};

}  // namespace engine
