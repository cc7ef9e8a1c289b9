/*
 * Construction of an Object takes a slot here and destruction gives it back; freed indices are
 * reused under a new generation, so handles from the earlier use no longer match.
 */
#include "engine/core/handle.h"

namespace engine {

Handle ObjectTable::Register(Object* object) {
    Table& t = table();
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
    Table& t = table();
    if (h.index >= t.slots.size() || t.slots[h.index].generation != h.generation) return;
    Slot& s = t.slots[h.index];
    s.object = nullptr;
    // Generation 0 means null, so a counter that wraps continues at 1.
    if (++s.generation == 0) s.generation = 1;
    t.free.push_back(h.index);
    --t.live;
}

size_t ObjectTable::LiveCount() {
    return table().live;
}

}  // namespace engine
