#pragma once
#include <functional>

namespace ui {

// One timed run of a value from From to To over Duration seconds of real time, shared by the fill and
// the percentage text. Values are not clamped during the run; the last one is exactly To.
struct FromToRun {
    float Duration = 0;
    float From = 0;
    float To = 0;
    float StartTime = 0;
    bool IsPlaying = false;
    std::function<void()> DoneCallBack;

    // A call while running starts over with the new values.
    void Begin(float from, float to, float time, std::function<void()> callBack);
    // The value of this frame. At the first frame with Duration at most the elapsed time the run ends,
    // the value is To, and `done` is set; a duration of 0 or less ends at the first frame.
    float Step(bool& done);
};

}  // namespace ui
