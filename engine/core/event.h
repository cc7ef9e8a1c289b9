#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

// A multicast event: subscribers run in the order they were added. A raise runs the subscribers
// present when it began, so subscribing or unsubscribing from inside a handler takes effect from the
// next raise. Main thread only.
template <class... Args>
class Event {
  public:
    using Handler = std::function<void(Args...)>;
    using Id = uint64_t;

    // An empty handler is not added; its id is 0.
    Id Add(Handler handler) {
        if (!handler) return 0;
        const Id id = nextId_++;
        handlers_.emplace_back(id, std::make_shared<const Handler>(std::move(handler)));
        return id;
    }
    void Remove(Id id) {
        std::erase_if(handlers_, [id](const auto& entry) { return entry.first == id; });
    }
    void Clear() { handlers_.clear(); }
    bool HasSubscribers() const { return !handlers_.empty(); }

    void Raise(const Args&... args) const {
        if (handlers_.empty()) return;
        const auto snapshot = handlers_;
        for (const auto& entry : snapshot) (*entry.second)(args...);
    }

  private:
    std::vector<std::pair<Id, std::shared_ptr<const Handler>>> handlers_;
    Id nextId_ = 1;
};

}  // namespace engine
