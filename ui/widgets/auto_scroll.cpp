/*
 * Runs a two-state loop over pooled items once Play has set playing_. Update counts timer_ up
 * while resting, then shifts the content each frame until it has risen by the first item's height.
 * It then recycles that item, lets Change refill the list and returns the content to the position
 * Awake recorded. Items are added through AddChildWithOutResizeContent, and ResizeContent is a
 * separate call that fits the height and rescales them.
 */
#include "ui/widgets/auto_scroll.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "ui/widgets/layout_metrics.h"

namespace ui {

engine::RectTransform* AutoScroll::ContentRect() const {
    engine::VerticalLayoutGroup* group = Content.get();
    return group ? group->rectTransform() : nullptr;
}

void AutoScroll::Awake() {
    engine::RectTransform* content = ContentRect();
    if (!content) {
        engine::Log::Error("AutoScroll on '", name(), "': no Content");
        return;
    }
    startPos_ = content->anchoredPosition();
}

void AutoScroll::Play() {
    if (state_ != State::Stay) return;
    playing_ = true;
    timer_ = 0;
}

void AutoScroll::Update() {
    if (!playing_) return;
    float dt = engine::Time::deltaTime();
    if (state_ == State::Stay) {
        // The limit is tested before the frame's time is added, so the frame that switches to
        // Transfer neither counts nor moves.
        if (timer_ >= StayTimePerUnit) {
            timer_ = 0;
            state_ = State::Transfer;
        } else {
            timer_ += dt;
        }
        return;
    }
    engine::RectTransform* content = ContentRect();
    engine::RectTransform* first = items_.First();
    if (!content || !first) return;
    // Guards the division below; written as a negation, it rejects NaN as well as zero and
    // negative times.
    if (!(TransTime > 0)) {
        if (!warnedTime_)
            engine::Log::Error("AutoScroll on '", name(), "': TransTime ", TransTime, " is not positive");
        warnedTime_ = true;
        return;
    }
    float h = first->size().y;
    content->SetAnchoredPosition(content->anchoredPosition() + engine::vec2(0, dt * h / TransTime));
    ApplyScale();
    // With h 100, TransTime 0.5 and frames of 0.02 s the content rises 4 units a frame and stops
    // on the first frame past 100; the jump to startPos_ drops the overshoot.
    if (content->anchoredPosition().y - startPos_.y <= h) return;
    // The first listed item, not the content's first child: a recycled item stays a child of the
    // content until it is reused.
    items_.RecycleFirst();
    engine::Ref<AutoScroll> self(this);
    // A copy: the action may replace itself.
    if (std::function<void(AutoScroll*)> change = Change) change(this);
    // Change may have destroyed this component, so no member may be touched unless the ref still
    // resolves.
    if (!self) return;
    if (engine::RectTransform* c = ContentRect()) c->SetAnchoredPosition(startPos_);
    timer_ = 0;
    state_ = State::Stay;
}

void AutoScroll::ApplyScale() {
    engine::RectTransform* content = ContentRect();
    if (!content) return;
    if (ScaleFactor == 0) {
        if (!warnedScale_)
            engine::Log::Error("AutoScroll on '", name(), "': ScaleFactor is 0; items keep their scale");
        warnedScale_ = true;
        return;
    }
    float a = content->anchoredPosition().y;
    float b = content->size().y;
    items_.ForEach([&](engine::RectTransform& item) {
        float y = item.localPosition().y;
        // Item y runs negative down the content. With a 0, b 400 and ScaleFactor 500, an item at y
        // -200 is on the middle and gets 1, one at -50 gets 1 - 150/500 = 0.7; the clamp keeps far
        // items from turning negative.
        float s = std::max(0.0f, 1 - std::abs(-y - (a + b * 0.5f)) / ScaleFactor);
        item.SetLocalScale(engine::vec3(s));
    });
}

void AutoScroll::AddChildWithOutResizeContent(engine::Transform* itemExample, CallBack callBack,
                                              std::any param) {
    constexpr const char* kCaller = "AutoScroll.AddChildWithOutResizeContent";
    engine::RectTransform* content = ContentRect();
    if (!content) {
        engine::Log::Error(kCaller, " on '", name(), "': no Content");
        return;
    }
    engine::RectTransform* item = items_.Take(itemExample, content, false, kCaller);
    if (!item) return;
    ItemPool::Run(callBack, *item, param, kCaller);
    // Count is read before Append, so it is the new item's own place in the list: with three items
    // listed it gets sibling index 3.
    item->SetSiblingIndex(items_.Count());
    items_.Append(*item);
}

void AutoScroll::ResizeContent() {
    engine::RectTransform* content = ContentRect();
    if (!content) {
        engine::Log::Error("AutoScroll.ResizeContent on '", name(), "': no Content");
        return;
    }
    float h = LayoutMetrics::ShownRunLength(items_, 1, Content->spacing());
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, h);
    StartCoroutine(ScaleAtEndOfFrame());
}

engine::Coroutine AutoScroll::ScaleAtEndOfFrame() {
    co_await engine::WaitForEndOfFrame();
    ApplyScale();
}

void AutoScroll::ClearChilds() {
    items_.Clear();
}

}  // namespace ui
