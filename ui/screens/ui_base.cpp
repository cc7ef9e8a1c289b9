/*
 * Gives screens their place in the drawing order: each layer has a base depth, and a screen's own
 * depth is the sorting order of its root canvas.
 */
#include "ui/screens/ui_base.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace ui {

int UIBase::BaseDepth(int layer) {
    switch (layer) {
        case 0:
            return 0;
        case 1:
            return 1000;
        case 2:
            return 2000;
        case 4:
            return 3000;
        // Layer 3 also lands here, so the first Tip screen gets -1000 + 10 = -990 from
        // UIManager::sortByLayer.
        default:
            return -1000;
    }
}

engine::Canvas* UIBase::canvas() const {
    engine::Canvas* c = GetComponent<engine::Canvas>();
    if (!c) engine::Log::Error("Screen ", name(), ": its root has no canvas");
    return c;
}

int UIBase::Depth() const {
    engine::Canvas* c = canvas();
    return c ? c->sortingOrder() : 0;
}

void UIBase::SetDepth(int depth) {
    if (engine::Canvas* c = canvas()) c->SetSortingOrder(depth);
}

void UIBase::Init() {
    if (engine::Canvas* c = canvas()) c->SetOverrideSorting(true);
}

}  // namespace ui
