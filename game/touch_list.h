#pragma once
#include <vector>

#include "engine/core/ref.h"

namespace game {

// The objects the player touches now, oldest first, one entry per contact (duplicates allowed), as the
// coloured walls and crawl zones keep them.
template <class T>
class TouchList {
  public:
    // The newest entry whose object still lives, or null.
    static T* Newest(const std::vector<engine::Ref<T>>& list) {
        for (auto it = list.rbegin(); it != list.rend(); ++it)
            if (T* t = it->get()) return t;
        return nullptr;
    }
    // Drops the oldest entry of `item`: one contact ended.
    static void RemoveOne(std::vector<engine::Ref<T>>& list, const T* item) {
        for (auto it = list.begin(); it != list.end(); ++it)
            if (*it == item) {
                list.erase(it);
                return;
            }
    }
};

}  // namespace game
