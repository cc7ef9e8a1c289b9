/*
 * Events wait in a queue until Dispatch hands them out in arrival order, offering each to
 * consumers by ascending priority until one takes it. Taking a Down captures that pointer, and its
 * drags and Up then go to that consumer alone. Constructing a router makes it current and
 * destroying it restores the previous one, so nested routers must end in reverse order.
 */
#include "engine/input/pointer_router.h"

#include <algorithm>

#include "engine/scene/engine.h"

namespace engine {
namespace {
PointerRouter* g_current = nullptr;
}

PointerRouter::PointerRouter() : previous_(g_current) {
    g_current = this;
}
PointerRouter::~PointerRouter() {
    g_current = previous_;
}
PointerRouter* PointerRouter::Current() {
    return g_current;
}

int PointerRouter::AddConsumer(int priority, Consumer consumer) {
    int id = nextId_++;
    // Equal priorities keep their order of arrival: adding 10 to 0, 10, 20 inserts it before the
    // 20.
    auto at = std::upper_bound(consumers_.begin(), consumers_.end(), priority,
                               [](int p, const Entry& e) { return p < e.priority; });
    consumers_.insert(at, Entry{id, priority, std::move(consumer)});
    return id;
}

void PointerRouter::RemoveConsumer(int id) {
    std::erase_if(consumers_, [id](const Entry& e) { return e.id == id; });
    std::erase_if(captures_, [id](const Capture& c) { return c.consumerId == id; });
}

void PointerRouter::Queue(const PointerEvent& e) {
    queue_.push_back(e);
}

int PointerRouter::AttachTo(Engine& engine) {
    return engine.AddStage(Engine::Stage::Input, [this](float) { Dispatch(); });
}

const PointerRouter::Entry* PointerRouter::FindEntry(int id) const {
    for (const Entry& e : consumers_)
        if (e.id == id) return &e;
    return nullptr;
}

void PointerRouter::Dispatch() {
    wentDown_ = false;
    std::vector<PointerEvent> events;
    // Events queued by a consumer during delivery land in the emptied queue and wait for the next
    // Dispatch.
    events.swap(queue_);
    for (const PointerEvent& e : events) Deliver(e);
}

void PointerRouter::Deliver(const PointerEvent& e) {
    lastPosition_ = e.position;
    if (e.type == PointerEvent::Type::Down) {
        wentDown_ = true;
        if (std::find(held_.begin(), held_.end(), e.pointerId) == held_.end()) held_.push_back(e.pointerId);
    } else if (e.type == PointerEvent::Type::Up) {
        std::erase(held_, e.pointerId);
    }
    auto cap = std::find_if(captures_.begin(), captures_.end(),
                            [&](const Capture& c) { return c.pointerId == e.pointerId; });
    if (e.type != PointerEvent::Type::Down && cap != captures_.end()) {
        int consumerId = cap->consumerId;
        // Erased before the call, since the consumer may change captures_ and invalidate the
        // iterator.
        if (e.type == PointerEvent::Type::Up) captures_.erase(cap);
        // Copy: a consumer may add or remove consumers while it runs.
        if (const Entry* entry = FindEntry(consumerId)) {
            Consumer fn = entry->fn;
            fn(e);
        }
        return;
    }
    // A new Down ends a capture left without its Up, and the press is offered to everyone again.
    if (e.type == PointerEvent::Type::Down && cap != captures_.end()) captures_.erase(cap);
    // Iterating a copy lets consumers edit the list; one added meanwhile first sees the next
    // event.
    std::vector<Entry> chain = consumers_;
    for (const Entry& entry : chain) {
        if (!FindEntry(entry.id)) continue;  // removed by an earlier consumer
        if (entry.fn(e)) {
            if (e.type == PointerEvent::Type::Down) captures_.push_back({e.pointerId, entry.id});
            return;
        }
    }
}

}  // namespace engine
