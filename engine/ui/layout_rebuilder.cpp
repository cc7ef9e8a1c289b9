#include "engine/ui/layout_rebuilder.h"

#include <algorithm>

#include "engine/scene/game_object.h"
#include "engine/ui/layout_interfaces.h"

namespace engine {

namespace {
template <class I>
bool HasEnabled(const GameObject& go) {
    for (Component* c : go.components())
        if (dynamic_cast<I*>(c) && c->isActiveAndEnabled()) return true;
    return false;
}
}  // namespace

void LayoutRebuilder::MarkLayoutForRebuild(RectTransform& rect) {
    if (depth_ > 0 || !rect.gameObject().activeInHierarchy()) return;
    RectTransform* root = &rect;
    for (RectTransform* p = root->parentRect(); p && HasEnabled<ILayoutGroup>(p->gameObject());
         p = p->parentRect())
        root = p;
    if (root == &rect && !HasEnabled<ILayoutController>(rect.gameObject())) return;
    for (const auto& r : pending_)
        if (r == root) return;
    pending_.emplace_back(root);
}

void LayoutRebuilder::RebuildPending() {
    // A rebuild can mark further roots (a fitter under a resized parent), so drain until quiet.
    for (int guard = 0; guard < 8 && !pending_.empty(); ++guard) {
        auto roots = std::move(pending_);
        pending_.clear();
        // Parents before children, so a nested root sees its final parent size.
        std::vector<std::pair<int, RectTransform*>> live;
        for (auto& r : roots)
            if (RectTransform* t = r.get(); t && t->gameObject().activeInHierarchy()) {
                int d = 0;
                for (Transform* p = t->parent(); p; p = p->parent()) ++d;
                live.emplace_back(d, t);
            }
        std::stable_sort(live.begin(), live.end(), [](auto& a, auto& b) { return a.first < b.first; });
        for (auto& [d, t] : live) ForceRebuildLayoutImmediate(*t);
    }
}

void LayoutRebuilder::ForceRebuildLayoutImmediate(RectTransform& root) {
    ++depth_;
    Calculate(root, 0);
    Control(root, 0);
    Calculate(root, 1);
    Control(root, 1);
    --depth_;
    std::erase_if(pending_, [&](const Ref<RectTransform>& r) { return r == &root; });
}

void LayoutRebuilder::Calculate(RectTransform& rect, int axis) {
    GameObject& go = rect.gameObject();
    if (!go.activeInHierarchy()) return;
    bool any = HasEnabled<ILayoutGroup>(go);
    std::vector<ILayoutElement*> elements;
    for (Component* c : go.components())
        if (auto* e = dynamic_cast<ILayoutElement*>(c); e && c->isActiveAndEnabled()) elements.push_back(e);
    if (elements.empty() && !any) return;
    // Children first: a parent's sizes are sums of its children's.
    for (Transform* child : rect.children())
        if (auto* rc = dynamic_cast<RectTransform*>(child)) Calculate(*rc, axis);
    for (ILayoutElement* e : elements) {
        if (axis == 0)
            e->CalculateLayoutInputHorizontal();
        else
            e->CalculateLayoutInputVertical();
    }
}

void LayoutRebuilder::Control(RectTransform& rect, int axis) {
    GameObject& go = rect.gameObject();
    if (!go.activeInHierarchy()) return;
    std::vector<ILayoutController*> self, others;
    for (Component* c : go.components()) {
        auto* lc = dynamic_cast<ILayoutController*>(c);
        if (!lc || !c->isActiveAndEnabled()) continue;
        (dynamic_cast<ILayoutSelfController*>(c) ? self : others).push_back(lc);
    }
    if (self.empty() && others.empty()) return;
    for (auto* lists : {&self, &others})
        for (ILayoutController* lc : *lists) {
            if (axis == 0)
                lc->SetLayoutHorizontal();
            else
                lc->SetLayoutVertical();
        }
    for (Transform* child : rect.children())
        if (auto* rc = dynamic_cast<RectTransform*>(child)) Control(*rc, axis);
}

}  // namespace engine
