/*
 * Raises or lowers an image's fill frame by frame, timing the delay on the real-time clock and the
 * steps on frame time. Switching the object on again restarts the delay but leaves the fill where
 * it was.
 */
#include "ui/widgets/image_anim.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace ui {

void ImageAnim::OnEnable() {
    StartTime = engine::Time::realtimeSinceStartup();
    IsPlaying = true;
}

void ImageAnim::Update() {
    if (!IsPlaying) return;
    if (engine::Time::realtimeSinceStartup() - StartTime - DelayTime <= 0) return;
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error("ImageAnim on '", name(), "': the object has no image; the run ends");
        IsPlaying = false;
        return;
    }
    image->SetFillAmount(image->fillAmount() + engine::Time::deltaTime() * Speed);
    // The fill is read back because the image clamps it, so an overshoot ends as exactly 1 or 0.
    float fill = image->fillAmount();
    if ((Speed > 0 && fill >= 1) || (Speed <= 0 && fill <= 0)) IsPlaying = false;
}

}  // namespace ui
