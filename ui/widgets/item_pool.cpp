/*
 * Recycles list items through two collections: Take reuses a pooled item or clones the template,
 * Append records an item as shown, and Clear and RecycleFirst move shown items back to the pool.
 * Take does not record what it returns, so an item that is never appended is not found by Clear,
 * Count or First.
 */
#include "ui/widgets/item_pool.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/template.h"

namespace ui {

engine::RectTransform* ItemPool::Take(engine::Transform* itemTemplate, engine::Transform* content,
                                      bool alwaysOn, const char* owner) {
    lastCloned_ = false;
    if (!content) {
        engine::Log::Error(owner, ": no content to add an item to");
        return nullptr;
    }
    while (!pool_.empty()) {
        engine::RectTransform* item = pool_.front().get();
        pool_.pop_front();
        // A dead entry has already left the pool at this point, so skipping it forgets it for good
        // and the next one is tried.
        if (!item || item->gameObject().destroyed()) continue;
        item->gameObject().SetActive(true);
        item->SetParent(content, false);
        return item;
    }
    // The template matters only once the pool has run dry, so a missing one goes unnoticed while
    // pooled items last.
    if (!itemTemplate) {
        engine::Log::Error(owner, ": no item template");
        return nullptr;
    }
    auto* rectTemplate = dynamic_cast<engine::RectTransform*>(itemTemplate);
    if (!rectTemplate) {
        engine::Log::Error(owner, ": item template '", itemTemplate->gameObject().name(),
                           "' is not a UI node");
        return nullptr;
    }
    engine::GameObject* clone = engine::Instantiate(rectTemplate->gameObject(), content, false);
    if (!clone) {
        engine::Log::Error(owner, ": could not clone item template '", itemTemplate->gameObject().name(),
                           "'");
        return nullptr;
    }
    lastCloned_ = true;
    if (alwaysOn) clone->SetActive(true);
    return static_cast<engine::RectTransform*>(&clone->transform());
}

void ItemPool::Clear() {
    for (const auto& c : children_) {
        engine::RectTransform* r = c.get();
        if (!r) continue;
        r->gameObject().SetActive(false);
        pool_.push_back(c);
    }
    children_.clear();
}

engine::RectTransform* ItemPool::RecycleFirst() {
    while (!children_.empty()) {
        // The reference is copied before the erase, which destroys the element it came from.
        engine::Ref<engine::RectTransform> first = children_.front();
        children_.erase(children_.begin());
        if (engine::RectTransform* r = first.get()) {
            r->gameObject().SetActive(false);
            pool_.push_back(first);
            // The returned item is already back in the pool, so with no other live entry there the
            // next Take hands out this same one.
            return r;
        }
    }
    return nullptr;
}

int ItemPool::Count() const {
    // Dead entries stay in children_ until Clear or RecycleFirst removes them, so its size can
    // exceed this count.
    int n = 0;
    for (const auto& c : children_)
        if (c) ++n;
    return n;
}

engine::RectTransform* ItemPool::First() const {
    for (const auto& c : children_)
        if (engine::RectTransform* r = c.get()) return r;
    return nullptr;
}

void ItemPool::Run(const CallBack& callBack, engine::RectTransform& item, const std::any& param,
                   const char* owner) {
    // Calling an empty std::function would throw.
    if (!callBack) {
        engine::Log::Error(owner, ": no callback to fill item '", item.gameObject().name(), "'");
        return;
    }
    callBack(&item, param);
}

}  // namespace ui
