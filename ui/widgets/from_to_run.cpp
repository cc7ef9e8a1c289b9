/*
 * Turns the real time passed since Begin into a linearly interpolated value.
 */
#include "ui/widgets/from_to_run.h"

#include "engine/time/time.h"

namespace ui {

void FromToRun::Begin(float from, float to, float time, std::function<void()> callBack) {
    Duration = time;
    From = from;
    To = to;
    DoneCallBack = std::move(callBack);
    StartTime = engine::Time::realtimeSinceStartup();
    IsPlaying = true;
}

float FromToRun::Step(bool& done) {
    float elapsed = engine::Time::realtimeSinceStartup() - StartTime;
    done = Duration <= elapsed;
    if (done) {
        IsPlaying = false;
        return To;
    }
    // Duration exceeds the elapsed time here. From 10 to 20 over 4 s, 1 s gives 10 + 0.25 * 10 =
    // 12.5.
    return From + elapsed / Duration * (To - From);
}

}  // namespace ui
