#pragma once
#include <functional>
#include <utility>
#include <vector>

namespace engine {

// Listeners of one control event, called in the order added. Listeners added or removed while the
// event runs take effect from its next call.
template <class... Args>
class UiEvent {
  public:
    using Listener = std::function<void(Args...)>;
    int AddListener(Listener fn) {
        int id = nextId_++;
        if (fn) listeners_.emplace_back(id, std::move(fn));
        return id;
    }
    void RemoveListener(int id) {
        std::erase_if(listeners_, [id](auto& l) { return l.first == id; });
    }
    void RemoveAllListeners() { listeners_.clear(); }
    size_t listenerCount() const { return listeners_.size(); }
    void Invoke(Args... args) const {
        auto snapshot = listeners_;
        for (auto& [id, fn] : snapshot) fn(args...);
    }

  private:
    std::vector<std::pair<int, Listener>> listeners_;
    int nextId_ = 1;
};

}  // namespace engine
