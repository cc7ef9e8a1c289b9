/*
 * Keeps pending calls in one unsorted list and lets Run pick the earliest by scanning, so
 * scheduling is a plain append and cancelling an erase. Run removes or reschedules an entry before
 * invoking its call, so the call itself may schedule or cancel entries without disturbing the
 * pass.
 */
#include "engine/time/invoker.h"

#include <algorithm>

#include "engine/time/time.h"

namespace engine {

void Invoker::Schedule(Handle owner, std::string name, double due, float period, std::function<void()> call) {
    entries_.push_back({owner, std::move(name), due, period, nextSeq_++, std::move(call)});
}

void Invoker::Cancel(Handle owner, std::string_view name) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner && e.name == name; });
}

void Invoker::CancelAll(Handle owner) {
    std::erase_if(entries_, [&](const Entry& e) { return e.owner == owner; });
}

bool Invoker::IsScheduled(Handle owner, std::string_view name) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const Entry& e) { return e.owner == owner && e.name == name; });
}

bool Invoker::HasAny(Handle owner) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const Entry& e) { return e.owner == owner; });
}

void Invoker::Run(double now) {
    // A repeating call that falls behind catches up, but one pass never runs more than this many calls,
    // so a tiny period cannot hang the frame.
    int budget = 10000;
    while (budget-- > 0) {
        auto it = std::min_element(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        });
        if (it == entries_.end() || it->due > now + Time::kDueEpsilon) return;
        std::function<void()> call;
        if (it->period > 0) {
            // Copied, because the running call may cancel its own entry or make the list
            // reallocate.
            call = it->call;
            // Steps from the old due time, not from now: due at 1.0 with period 0.5, a pass at 2.1
            // runs it for 1.0, 1.5 and 2.0.
            it->due += it->period;
            it->seq = nextSeq_++;
        } else {
            call = std::move(it->call);
            entries_.erase(it);
        }
        if (call) call();
    }
}

}  // namespace engine
