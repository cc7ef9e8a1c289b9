/*
 * Places a canvas among the canvases above it, pins root canvases to the logical screen and keeps
 * the shared list of enabled ones. OnEnable enters the canvas in that list and fits its rectangle;
 * OnDisable takes it out again. Changes to the sorting fields and to the list bump the UI version.
 */
#include "engine/ui/canvas.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "engine/ui/ui_version.h"

namespace engine {

RectTransform* Canvas::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

void Canvas::SetOverrideSorting(bool v) {
    if (v == overrideSorting_) return;
    overrideSorting_ = v;
    UiVersion::Bump();
}

void Canvas::SetSortingOrder(int v) {
    if (v == sortingOrder_) return;
    sortingOrder_ = v;
    UiVersion::Bump();
}

// Only active and enabled canvases above count, so switching a parent canvas off can turn a nested
// one into a root.
bool Canvas::isRootCanvas() const {
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (Canvas* c = p->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) return false;
    return true;
}

Canvas* Canvas::rootCanvas() {
    Canvas* root = this;
    for (Transform* p = transform().parent(); p; p = p->parent())
        if (Canvas* c = p->gameObject().GetComponent<Canvas>(); c && c->isActiveAndEnabled()) root = c;
    return root;
}

void Canvas::FitToScreen() {
    RectTransform* r = rectTransform();
    if (!r || !isRootCanvas()) return;
    vec2 s = UiSystem::LogicalSize();
    // With both anchors at one point the size delta is the whole size. For a 1280 x 720 screen the
    // centred pivot goes to (640, 360), which puts the lower left corner at (0, 0).
    r->SetAnchors(vec2(0), vec2(0));
    r->SetPivot(vec2(0.5f));
    r->SetSizeDelta(s);
    r->SetAnchoredPosition(s * 0.5f);
    if (r->localScale() != vec3(1)) r->SetLocalScale(vec3(1));
    if (r->localRotation() != quat(1, 0, 0, 0)) r->SetLocalRotation(quat(1, 0, 0, 0));
}

void Canvas::OnEnable() {
    if (!rectTransform())
        Log::Error("Canvas on ", gameObject().name(), " needs a RectTransform; it draws nothing");
    // Dropping dead entries and any older entry of this canvas keeps it listed once, at the end.
    std::erase_if(enabled_, [this](const Ref<Canvas>& r) { return !r || r == this; });
    enabled_.emplace_back(this);
    FitToScreen();
    UiVersion::Bump();
}

void Canvas::OnDisable() {
    std::erase_if(enabled_, [this](const Ref<Canvas>& r) { return !r || r == this; });
    UiVersion::Bump();
}

std::vector<Canvas*> Canvas::Enabled() {
    std::vector<Canvas*> out;
    out.reserve(enabled_.size());
    for (auto& r : enabled_)
        if (Canvas* c = r.get(); c && c->isActiveAndEnabled()) out.push_back(c);
    return out;
}

}  // namespace engine
