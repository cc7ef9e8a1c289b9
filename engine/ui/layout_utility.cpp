#include "engine/ui/layout_utility.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

namespace {
template <class Fn>
float Largest(const RectTransform& rect, float fallback, Fn&& fn) {
    float best = fallback;
    bool any = false;
    for (Component* c : rect.gameObject().components()) {
        if (!c->isActiveAndEnabled()) continue;
        auto* e = dynamic_cast<ILayoutElement*>(c);
        if (!e) continue;
        float v = fn(*e);
        if (v < 0) continue;
        best = any ? std::max(best, v) : v;
        any = true;
    }
    return best;
}
}  // namespace

float LayoutUtility::GetMinSize(const RectTransform& rect, int axis) {
    return Largest(rect, 0, [axis](ILayoutElement& e) { return axis == 0 ? e.minWidth() : e.minHeight(); });
}

float LayoutUtility::GetPreferredSize(const RectTransform& rect, int axis) {
    float pref = Largest(
        rect, 0, [axis](ILayoutElement& e) { return axis == 0 ? e.preferredWidth() : e.preferredHeight(); });
    return std::max(pref, GetMinSize(rect, axis));
}

float LayoutUtility::GetFlexibleSize(const RectTransform& rect, int axis) {
    return Largest(rect, 0,
                   [axis](ILayoutElement& e) { return axis == 0 ? e.flexibleWidth() : e.flexibleHeight(); });
}

}  // namespace engine
