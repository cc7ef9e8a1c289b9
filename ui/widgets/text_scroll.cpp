/*
 * Scrolls a wide text through its window with the help of a copy. Start makes the copy and
 * schedules resetPos, which measures both and places them; startScroll then lets LateUpdate move
 * them, and rescroll swaps them and schedules the next startScroll. LateUpdate also watches for
 * changed text and schedules a new measurement.
 */
#include "ui/widgets/text_scroll.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/text.h"

namespace ui {

namespace {

// Fits the node at once, so that its size can be read straight afterwards.
void Refit(engine::GameObject& go) {
    if (auto* fitter = go.GetComponent<engine::ContentSizeFitter>()) {
        fitter->SetLayoutHorizontal();
        fitter->SetLayoutVertical();
    }
}

void SetX(engine::RectTransform& r, float x) {
    r.SetAnchoredPosition({x, r.anchoredPosition().y});
}

}  // namespace

engine::RectTransform* TextScroll::Self() const {
    return dynamic_cast<engine::RectTransform*>(&transform());
}

void TextScroll::Awake() {
    if (auto* text = GetComponent<engine::Text>()) text_ = text->text();
}

void TextScroll::Start() {
    // When a check fails, clone_ stays empty, and LateUpdate does nothing from then on.
    engine::RectTransform* mask = ParentMask.get();
    if (!mask || !Self() || !GetComponent<engine::Text>()) {
        engine::Log::Error("TextScroll on '", name(),
                           "': ", !mask ? "no ParentMask" : "no text on a UI node");
        return;
    }
    engine::GameObject* copy = engine::Instantiate(gameObject(), mask, false);
    if (!copy) {
        engine::Log::Error("TextScroll on '", name(), "': could not copy the text");
        return;
    }
    // The copy's own marquee must never run: it is switched off before its first frame, then removed.
    if (auto* other = copy->GetComponent<TextScroll>()) {
        other->SetEnabled(false);
        engine::Destroy(other);
    }
    if (auto* text = copy->GetComponent<engine::Text>()) text->SetText(text_);
    // The cast holds because the copy is made from this node, which Self() has shown to be a
    // RectTransform.
    clone_ = static_cast<engine::RectTransform*>(&copy->transform());
    // Invoke takes the method's name as a string, so renaming resetPos or startScroll means
    // changing these strings too.
    Invoke("resetPos", kFirstMeasureDelay);
}

void TextScroll::LateUpdate() {
    engine::RectTransform* self = Self();
    engine::RectTransform* mask = ParentMask.get();
    engine::RectTransform* copy = clone_.get();
    auto* text = GetComponent<engine::Text>();
    if (!self || !mask || !copy || !text) return;
    if (text->text() != text_) {
        text_ = text->text();
        if (auto* t = copy->GetComponent<engine::Text>()) t->SetText(text_);
        Invoke("resetPos", kRemeasureDelay);
    }
    float w = self->size().x;
    float m = mask->size().x;
    if (!scrolling_ || !(w > m)) return;
    SetX(*self, self->anchoredPosition().x - engine::Time::deltaTime() * Speed);
    // The copy is placed from the text's new position rather than moved by itself, so the gap
    // between them cannot drift.
    SetX(*copy, self->anchoredPosition().x + w + kGapOfWindow * m);
    // With w 300 and m 200 the limit is -300. The copy is then 350 further right, at about 50,
    // which is where resetPos starts the text, so the swap in rescroll is not visible.
    if (self->anchoredPosition().x < -0.5f * m - 0.5f * w - kGapOfWindow * m) rescroll();
}

void TextScroll::rescroll() {
    engine::RectTransform* self = Self();
    engine::RectTransform* mask = ParentMask.get();
    engine::RectTransform* copy = clone_.get();
    if (!self || !mask || !copy) return;
    float w = self->size().x;
    float m = mask->size().x;
    self->SetAnchoredPosition(copy->anchoredPosition());
    SetX(*copy, self->anchoredPosition().x + w + kGapOfWindow * m);
    scrolling_ = false;
    Invoke("startScroll", kRestDelay);
}

void TextScroll::resetPos() {
    engine::RectTransform* self = Self();
    engine::RectTransform* mask = ParentMask.get();
    engine::RectTransform* copy = clone_.get();
    if (!self || !mask || !copy) return;
    // Both are refitted before the widths are read; otherwise w could belong to the previous text.
    Refit(gameObject());
    Refit(copy->gameObject());
    float w = self->size().x;
    float m = mask->size().x;
    if (w > m) {
        // For centred nodes this lines up the left edges: w 300 and m 200 give x 50, and the copy
        // goes to 400.
        SetX(*self, 0.5f * w - 0.5f * m);
        copy->gameObject().SetActive(true);
        SetX(*copy, self->anchoredPosition().x + w + kGapOfWindow * m);
        scrolling_ = false;
        Invoke("startScroll", kRestDelay);
    } else {
        // scrolling_ is left alone here; LateUpdate's width test keeps a fitting text still.
        copy->gameObject().SetActive(false);
        SetX(*self, 0);
    }
}

}  // namespace ui
