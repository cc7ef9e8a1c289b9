#include "engine/core/handle.h"

#include <vector>

namespace engine {
namespace {
struct Slot {
    Object* object = nullptr;
    uint32_t generation = 1;
};
struct Table {
    std::vector<Slot> slots;
    std::vector<uint32_t> free;
    size_t live = 0;
};
Table& T() {
    static Table t;
    return t;
}
}  // namespace

Handle ObjectTable::Register(Object* object) {
    Table& t = T();
    uint32_t index;
    if (!t.free.empty()) {
        index = t.free.back();
        t.free.pop_back();
    } else {
        index = static_cast<uint32_t>(t.slots.size());
        t.slots.push_back({});
    }
    t.slots[index].object = object;
    ++t.live;
    return {index, t.slots[index].generation};
}

void ObjectTable::Release(Handle h) {
    Table& t = T();
    if (h.index >= t.slots.size() || t.slots[h.index].generation != h.generation) return;
    Slot& s = t.slots[h.index];
    s.object = nullptr;
    if (++s.generation == 0) s.generation = 1;
    t.free.push_back(h.index);
    --t.live;
}

Object* ObjectTable::Resolve(Handle h) {
    Table& t = T();
    if (h.generation == 0 || h.index >= t.slots.size()) return nullptr;
    const Slot& s = t.slots[h.index];
    return s.generation == h.generation ? s.object : nullptr;
}

size_t ObjectTable::LiveCount() {
    return T().live;
}

}  // namespace engine
