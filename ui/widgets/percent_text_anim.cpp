/*
 * Runs a timed value through FromToRun and writes it to the text as a percentage in each update
 * while the run is playing.
 */
#include "ui/widgets/percent_text_anim.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"

namespace ui {

void PercentTextAnim::DoAmin(float from, float to, float time, std::function<void()> callBack) {
    run_.Begin(from, to, time, std::move(callBack));
}

void PercentTextAnim::Update() {
    if (!run_.IsPlaying) return;
    bool done = false;
    float v = run_.Step(done);
    if (!text_) text_ = GetComponent<engine::Text>();
    if (engine::Text* text = text_.get()) {
        // Floor rounds towards minus infinity: 0.256 shows 25%, and -0.005 shows -1%.
        std::string s = std::to_string(static_cast<long long>(std::floor(v * 100)));
        s += kSuffix;
        text->SetText(s);
    } else if (done) {
        // Reported on the last step only, so a run without a text logs once; its callback still
        // runs.
        engine::Log::Error("PercentTextAnim on '", name(), "': the object has no text");
    }
    if (done && run_.DoneCallBack) {
        // The copy lets the callback call DoAmin, which replaces run_'s own function.
        auto callBack = run_.DoneCallBack;
        callBack();
    }
}

}  // namespace ui
