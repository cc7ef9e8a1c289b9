/*
 * Turns changes to a graphic into redraw and layout requests, and supplies its default geometry,
 * one quad over the rectangle. Redraws go through a global UI version, while layout is requested
 * for this graphic's own RectTransform. Without a RectTransform, Populate adds nothing and layout
 * requests are dropped.
 */
#include "engine/ui/graphic.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_version.h"

namespace engine {

RectTransform* Graphic::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

void Graphic::SetColor(const Color& c) {
    if (c == color_) return;
    color_ = c;
    SetVerticesDirty();
}

void Graphic::SetAlpha(float a) {
    // Goes through SetColor, so an unchanged alpha costs no redraw.
    SetColor({color_.r, color_.g, color_.b, a});
}

void Graphic::SetRaycastTarget(bool v) {
    raycastTarget_ = v;
    SetVerticesDirty();
}

void Graphic::Populate(UiMesh& mesh) const {
    RectTransform* r = rectTransform();
    if (!r) return;
    UiRect rc = r->rect();
    mesh.Quad(rc.min(), rc.max(), {0, 0}, {1, 1}, color_);
}

void Graphic::StencilFor(int depth, UiStencil& mode, uint8_t& ref) const {
    mode = UiStencil::Test;
    // The cast keeps the low eight bits, so depths stay distinct only up to 255.
    ref = static_cast<uint8_t>(depth);
}

void Graphic::OnEnable() {
    if (!rectTransform())
        Log::Error(gameObject().name(), ": a graphic needs a RectTransform; it is not drawn");
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::OnDisable() {
    SetVerticesDirty();
    SetLayoutDirty();
}

void Graphic::SetVerticesDirty() const {
    UiVersion::Bump();
}

void Graphic::SetLayoutDirty() const {
    if (RectTransform* r = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*r);
}

}  // namespace engine
