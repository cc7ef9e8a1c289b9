/*
 * Slides the content by one item width per request and hides the ends by reordering its children.
 * ToNext and ToPre only raise a flag and reset travelled_; Update does the work, wrapping first
 * and then moving. Awake has to find active items first, since their count and the first one's
 * width set the limits for both steps.
 */
#include "ui/widgets/circle_scroll.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace ui {

engine::RectTransform* CircleScroll::ContentRect() const {
    engine::HorizontalLayoutGroup* group = Content.get();
    return group ? group->rectTransform() : nullptr;
}

void CircleScroll::Awake() {
    engine::RectTransform* content = ContentRect();
    if (!content) {
        engine::Log::Error("CircleScroll on '", name(), "': no Content");
        return;
    }
    for (engine::Transform* c : content->children())
        if (auto* r = dynamic_cast<engine::RectTransform*>(c); r && r->gameObject().activeSelf())
            items_.emplace_back(r);
    if (items_.empty()) {
        engine::Log::Error("CircleScroll on '", name(), "': Content has no active items");
        return;
    }
    width_ = items_.front()->size().x;
    content->SetAnchoredPosition({0, content->anchoredPosition().y});
}

bool CircleScroll::ToNext() {
    // Both directions share travelled_, so a new request is refused until the running move has
    // finished.
    if (pre_ || next_) return false;
    next_ = true;
    travelled_ = 0;
    return true;
}

bool CircleScroll::ToPre() {
    if (pre_ || next_) return false;
    pre_ = true;
    travelled_ = 0;
    return true;
}

void CircleScroll::SetIndex(int i) {
    if (engine::RectTransform* content = ContentRect())
        content->SetAnchoredPosition({width_ * static_cast<float>(i), content->anchoredPosition().y});
}

void CircleScroll::Update() {
    engine::RectTransform* content = ContentRect();
    // Without items there is nothing to wrap, and a zero width would wrap on every frame.
    if (!content || items_.empty() || !(width_ > 0)) return;
    Wrap(*content);
    Move(*content);
}

void CircleScroll::Wrap(engine::RectTransform& content) {
    int count = content.childCount();
    if (count == 0) return;
    float w = width_;
    float n = static_cast<float>(items_.size());
    engine::vec2 p = content.anchoredPosition();
    // Keeps x between w * (1 - n) and -w. With five items of width 100, x above -100 brings the
    // last child to the front and x below -400 sends the first to the back; the opposite shift of
    // 100 cancels the jump that reordering would show.
    if (p.x > -w) {
        content.GetChild(count - 1)->SetAsFirstSibling();
        content.SetAnchoredPosition({p.x - w, p.y});
    } else if (p.x < w * (1 - n)) {
        content.GetChild(0)->SetAsLastSibling();
        content.SetAnchoredPosition({p.x + w, p.y});
    }
}

void CircleScroll::Move(engine::RectTransform& content) {
    if (!next_ && !pre_) return;
    float sign = next_ ? -1.0f : 1.0f;
    float step = engine::Time::deltaTime() * Speed;
    float before = travelled_;
    travelled_ += step;
    float dx = step;
    // At width 100 and steps of 30 the total reads 30, 60, 90, then 120; the last frame moves 100
    // - 90 = 10, so a move covers one width exactly.
    if (travelled_ > width_) {
        // The last frame of a move covers only what is left of one item width.
        dx = width_ - before;
        next_ = pre_ = false;
    }
    engine::vec2 p = content.anchoredPosition();
    content.SetAnchoredPosition({p.x + sign * dx, p.y});
}

}  // namespace ui
