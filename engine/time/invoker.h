#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/handle.h"

namespace engine {

// Delayed and repeating calls keyed by (owner, method name), on game time. Due calls run in due-time
// order, ties in scheduling order; calls scheduled or cancelled during a pass take effect at once.
class Invoker {
  public:
    void Schedule(Handle owner, std::string name, double due, float period, std::function<void()> call);
    void Cancel(Handle owner, std::string_view name);  // every pending call of that name
    void CancelAll(Handle owner);
    bool IsScheduled(Handle owner, std::string_view name) const;
    bool HasAny(Handle owner) const;
    // Runs every call whose due time is at or before `now`.
    void Run(double now);
    size_t Count() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

  private:
    struct Entry {
        Handle owner;
        std::string name;
        double due;
        float period;  // <= 0: once
        uint64_t seq;
        std::function<void()> call;
    };
    std::vector<Entry> entries_;
    uint64_t nextSeq_ = 1;
};

}  // namespace engine
