#pragma once
#include <any>
#include <deque>
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "engine/ui/rect_transform.h"

namespace ui {

// The items a pooled container shows, in insertion order, and the cleared ones waiting for reuse:
// switched off, still children of the container's content, first in first out. Items are never
// destroyed here; one destroyed by someone else simply drops out of both collections.
class ItemPool {
  public:
    // How the containers hand an item to the code that fills it; `param` is passed through unchanged.
    using CallBack = std::function<void(engine::Transform* item, const std::any& param)>;

    // The front of the pool, switched on, else a clone of `itemTemplate` that keeps the template's
    // active state (switched on too when `alwaysOn`); placed under `content` keeping its local
    // placement. Null, logged with `owner`, for a missing or non-UI template or content.
    engine::RectTransform* Take(engine::Transform* itemTemplate, engine::Transform* content, bool alwaysOn,
                                const char* owner);
    // Whether the latest Take cloned (true) or reused a pooled item.
    bool lastCloned() const { return lastCloned_; }

    void Append(engine::RectTransform& item) { children_.emplace_back(&item); }
    // Every shown item, in order, is switched off and put at the back of the pool.
    void Clear();
    // The first shown item is switched off and pooled; null when nothing is shown.
    engine::RectTransform* RecycleFirst();

    const std::vector<engine::Ref<engine::RectTransform>>& children() const { return children_; }
    // The shown items still alive.
    int Count() const;
    // The first shown item still alive, or null.
    engine::RectTransform* First() const;
    template <class F>
    void ForEach(F&& f) const {
        for (const auto& c : children_)
            if (engine::RectTransform* r = c.get()) f(*r);
    }
    size_t pooled() const { return pool_.size(); }

    // Runs the caller's fill callback; a missing one is logged and skipped.
    static void Run(const CallBack& callBack, engine::RectTransform& item, const std::any& param,
                    const char* owner);

  private:
    std::vector<engine::Ref<engine::RectTransform>> children_;
    std::deque<engine::Ref<engine::RectTransform>> pool_;
    bool lastCloned_ = false;
};

}  // namespace ui
