/*
 * Moves an image's fill toward a target over time. SetProccess stores the target and a signed
 * rate, Update advances Value until it reaches or crosses the target, and then the callback runs
 * once.
 */
#include "ui/hud/proccess_bar.h"

#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace ui {

void ProccessBar::Awake() {
    image_ = GetComponent<engine::Image>();
    if (!image_) engine::Log::Error("ProccessBar on '", name(), "': the object has no image");
    changing_ = false;
    lastReached_ = Value = image_ ? image_->fillAmount() : 0;
}

void ProccessBar::SetProccess(float value) {
    target_ = engine::math::Clamp01(value);
    if (ChangeTime > 0) {
        // The rate is signed, in fill per second: from 0.2 to 0.8 with a ChangeTime of 2 it is
        // 0.3.
        rate_ = (target_ - lastReached_) / ChangeTime;
    } else {
        engine::Log::Error("ProccessBar on '", name(),
                           "': ChangeTime must be above 0; the change is immediate");
        rate_ = 0;
    }
    changing_ = true;
}

void ProccessBar::RevertToZero() {
    lastReached_ = target_ = Value = 0;
    if (engine::Image* image = image_.get()) image->SetFillAmount(0);
}

void ProccessBar::Update() {
    if (!changing_) return;
    if (ChangeTime > 0)
        Value += engine::Time::deltaTime() * rate_;
    else
        Value = target_;
    // The direction of the change decides which side counts as arrived. An equal target takes the
    // first branch and so ends on the next Update.
    bool ended = target_ <= lastReached_ ? Value <= target_ : Value >= target_;
    if (ended) {
        Value = target_;
        lastReached_ = target_;
        changing_ = false;
    }
    if (engine::Image* image = image_.get()) image->SetFillAmount(Value);
    if (ended && CallBack) {
        // The change is already marked finished, so the callback may call SetProccess. The copy
        // lets it replace CallBack while it runs.
        auto callBack = CallBack;
        callBack(gameObject(), Param);
    }
}

}  // namespace ui
