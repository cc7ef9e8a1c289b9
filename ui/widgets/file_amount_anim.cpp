/*
 * Restarts its clock on Play or switch-on, then writes the curve's value to the image's fill.
 */
#include "ui/widgets/file_amount_anim.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"

namespace ui {

void FileAmountAnim::Play() {
    BaseAnim::Play();
    startEffect();
}

void FileAmountAnim::startEffect() {
    StartTime = FixedNow();
    IsPlaying = true;
}

void FileAmountAnim::DoingEffect() {
    float v = 0;
    if (!CurveNow(StartTime, DelayTime, v)) return;
    // A missing image is looked up again at each applied step, so one added later is used; the
    // error is logged once.
    if (!image_) image_ = GetComponent<engine::Image>();
    if (engine::Image* image = image_.get()) {
        image->SetFillAmount(v);
    } else if (!warned_) {
        engine::Log::Error("FileAmountAnim on '", name(), "': the object has no image");
        warned_ = true;
    }
}

}  // namespace ui
