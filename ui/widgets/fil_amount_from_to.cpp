#include "ui/widgets/fil_amount_from_to.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace ui {

void FilAmountFromTo::DoAmin(float from, float to, float time, std::function<void()> callBack) {
    run_.Begin(from, to, time, std::move(callBack));
}

void FilAmountFromTo::Update() {
    if (!run_.IsPlaying) return;
    bool done = false;
    float v = run_.Step(done);
    if (!image_) image_ = GetComponent<engine::Image>();
    if (engine::Image* image = image_.get())
        image->SetFillAmount(v);
    else if (done)
        engine::Log::Error("FilAmountFromTo on '", name(), "': the object has no image to fill");
    if (done && run_.DoneCallBack) {
        // A copy: the action may start a new run, which replaces the stored one.
        auto callBack = run_.DoneCallBack;
        callBack();
    }
}

}  // namespace ui
