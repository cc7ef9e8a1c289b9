/*
 * Turns a press and release into a page change. The two pointer handlers store x positions, Swipe
 * picks a direction, and Update slides the row until more than one page width is covered. Swipes
 * during a turn are ignored.
 */
#include "ui/widgets/circle_scroll2.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace ui {

void CircleScroll2::Awake() {
    rect_ = dynamic_cast<engine::RectTransform*>(&transform());
    for (engine::Transform* c : transform().children())
        if (auto* r = dynamic_cast<engine::RectTransform*>(c)) pages_.emplace_back(r);
    last_ = static_cast<int>(pages_.size()) - 1;
    if (!rect_ || pages_.empty()) {
        engine::Log::Error("CircleScroll2 on '", name(), "': ", rect_ ? "no pages" : "not a UI node");
        return;
    }
    pageWidth_ = pages_.front()->size().x;
}

void CircleScroll2::OnPointerDown(engine::PointerEventData& e) {
    downX_ = e.position.x;
}

void CircleScroll2::OnPointerUp(engine::PointerEventData& e) {
    upX_ = e.position.x;
    Swipe();
}

void CircleScroll2::Swipe() {
    if (back_ || forward_ || pages_.empty()) return;
    float d = downX_ - upX_;
    // Pressing at 300 and releasing at 290 gives 10, a swipe to the left, which goes forward
    // unless the last page is showing; a difference within offset does nothing.
    if (d > offset) {
        engine::Log::Debug("CircleScroll2 '", name(), "': page ", page_, " of last ", last_);
        if (page_ != last_) forward_ = true;
    }
    if (d < -offset && page_ != 0) back_ = true;
}

void CircleScroll2::Update() {
    engine::RectTransform* rect = rect_.get();
    if (!rect || (!forward_ && !back_)) return;
    float step = engine::Time::deltaTime() * speed;
    travelled_ += step;
    if (travelled_ <= pageWidth_) {
        engine::vec2 p = rect->anchoredPosition();
        rect->SetAnchoredPosition({p.x + (forward_ ? -step : step), p.y});
        return;
    }
    page_ += forward_ ? 1 : -1;
    forward_ = back_ = false;
    travelled_ = 0;
    // Placed from the page number, so overshoot never builds up: page 2 at width 800 lands on
    // -1600.
    rect->SetAnchoredPosition({-pageWidth_ * static_cast<float>(page_), 0});
}

}  // namespace ui
