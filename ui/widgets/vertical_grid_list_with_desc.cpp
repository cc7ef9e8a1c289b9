/*
 * Lays pooled items out through a grid group and makes room for a description panel under one row
 * by moving the later items itself. Adding takes an item from the pool, fills it and appends it; a
 * resize then fits Content and starts a timed switch-off of the group. The group needs that time
 * to place the items, since SetDescIndex shifts the positions it finds. SetDescNode has to come
 * before SetDescIndex, which keeps the moved items in pushed_ so that its next call can move them
 * back.
 */
#include "ui/widgets/vertical_grid_list_with_desc.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/widgets/layout_metrics.h"

namespace ui {

engine::RectTransform* VerticalGridListWithDesc::ContentRect(const char* caller) const {
    engine::GridLayoutGroup* group = Content.get();
    engine::RectTransform* r = group ? group->rectTransform() : nullptr;
    if (!r) engine::Log::Error(caller, " on '", name(), "': no Content");
    return r;
}

void VerticalGridListWithDesc::AddChild(engine::Transform* itemTemplate, CallBack callBack, std::any param) {
    constexpr const char* kCaller = "VerticalGridListWithDesc.AddChild";
    engine::RectTransform* content = ContentRect(kCaller);
    if (!content) return;
    engine::RectTransform* item = items_.Take(itemTemplate, content, false, kCaller);
    if (!item) return;
    ItemPool::Run(callBack, *item, param, kCaller);
    // Appended after the callback, so the callback still sees a count without this item; the
    // resize below needs the append done to include it.
    items_.Append(*item);
    ResizeContent();
}

engine::Transform* VerticalGridListWithDesc::AddChildWithoutResizeContent(engine::Transform* itemTemplate,
                                                                          CallBack callBack, std::any param) {
    constexpr const char* kCaller = "VerticalGridListWithDesc.AddChildWithoutResizeContent";
    engine::RectTransform* content = ContentRect(kCaller);
    if (!content) return nullptr;
    engine::RectTransform* item = items_.Take(itemTemplate, content, true, kCaller);
    if (!item) return nullptr;
    // Count() leaves out the new item until Append, so with 4 shown items it gets child index 4,
    // the place after the first four children.
    item->SetSiblingIndex(items_.Count());
    ItemPool::Run(callBack, *item, param, kCaller);
    items_.Append(*item);
    return item;
}

void VerticalGridListWithDesc::ClearChild() {
    items_.Clear();
}

float VerticalGridListWithDesc::getHeight() const {
    engine::GridLayoutGroup* group = Content.get();
    if (!group) {
        engine::Log::Error("VerticalGridListWithDesc.getHeight on '", name(), "': no Content");
        return 0;
    }
    return LayoutMetrics::VerticalGridHeight(*group, items_.Count(), "VerticalGridListWithDesc.getHeight");
}

void VerticalGridListWithDesc::ResizeContent() {
    engine::RectTransform* content = ContentRect("VerticalGridListWithDesc.ResizeContent");
    if (!content) return;
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, getHeight());
    // Each resize starts its own wait, and overlapping waits all end with the group switched off.
    StartCoroutine(FreezeGrid());
}

engine::Coroutine VerticalGridListWithDesc::FreezeGrid() {
    co_await engine::WaitForSeconds(kFreezeDelay);
    // Content is read again after the wait because the group may be gone by then.
    if (engine::GridLayoutGroup* group = Content.get()) group->SetEnabled(false);
}

void VerticalGridListWithDesc::SetDescNode(engine::Transform* descNode) {
    auto* desc = dynamic_cast<engine::RectTransform*>(descNode);
    if (!desc) {
        engine::Log::Error("VerticalGridListWithDesc.SetDescNode on '", name(),
                           "': ", descNode ? "the description is not a UI node" : "no description node");
        return;
    }
    desc_ = desc;
    desc->SetPivot({desc->pivot().x, 1});
    desc->SetAnchors({0.5f, 1}, {0.5f, 1});
}

void VerticalGridListWithDesc::SetDescIndex(int index) {
    constexpr const char* kCaller = "VerticalGridListWithDesc.SetDescIndex";
    engine::RectTransform* content = ContentRect(kCaller);
    if (!content) return;
    engine::RectTransform* desc = desc_.get();
    if (!desc) {
        engine::Log::Error(kCaller, " on '", name(), "': no description node (SetDescNode)");
        return;
    }
    const auto& children = items_.children();
    if (index < 0 || index >= static_cast<int>(children.size())) {
        engine::Log::Error(kCaller, " on '", name(), "': index ", index, " outside the ", children.size(),
                           " items");
        return;
    }
    const engine::GridLayoutGroup& g = *Content;
    desc->SetParent(content, false);
    int cols = LayoutMetrics::GridColumns(g, kCaller);
    // With 3 columns, index 4 is in row 1, so nextRow is 2. At cell height 100 and spacing 10 the
    // panel goes to y = -220, and the push below starts at item 3 * 2 = 6.
    int nextRow = index / cols + 1;
    desc->SetAnchoredPosition({0, -(g.cellSize.y + g.spacing.y) * static_cast<float>(nextRow)});
    float h = desc->size().y;
    // Items pushed by the previous call move up by h before the new set moves down; without this a
    // second opening would stack its shift on the first.
    for (const auto& p : pushed_)
        if (engine::RectTransform* r = p.get())
            r->SetAnchoredPosition(r->anchoredPosition() + engine::vec2(0, h));
    pushed_.clear();
    for (size_t i = static_cast<size_t>(cols) * static_cast<size_t>(nextRow); i < children.size(); ++i) {
        engine::RectTransform* r = children[i].get();
        if (!r) continue;
        r->SetAnchoredPosition(r->anchoredPosition() - engine::vec2(0, h));
        pushed_.push_back(children[i]);
    }
    // Starts from getHeight() and not from Content's present height, so repeated openings count
    // the panel once. ResizeContent() would leave the panel out and start another freeze.
    content->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, getHeight() + h);
}

}  // namespace ui
