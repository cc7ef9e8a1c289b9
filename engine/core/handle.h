#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// Index + generation into the object table. A handle never aliases a later object: the slot's
// generation moves on when its object dies.
struct Handle {
    uint32_t index = 0;
    uint32_t generation = 0;  // 0 = null
    bool IsNull() const { return generation == 0; }
    friend bool operator==(const Handle&, const Handle&) = default;
};

class Object;

// Table of live engine objects (game objects and components). Main thread only.
class ObjectTable {
  public:
    static Handle Register(Object* object);
    static void Release(Handle handle);
    // Inline: every read of a weak reference comes through here.
    static Object* Resolve(Handle h) {
        const Table& t = table();
        if (h.generation == 0 || h.index >= t.slots.size()) return nullptr;
        const Slot& s = t.slots[h.index];
        return s.generation == h.generation ? s.object : nullptr;
    }
    static size_t LiveCount();

  private:
    struct Slot {
        Object* object = nullptr;
        uint32_t generation = 1;
    };
    struct Table {
        std::vector<Slot> slots;
        std::vector<uint32_t> free;
        size_t live = 0;
    };
    static Table& table() {
        static Table t;
        return t;
    }
};

// Base of everything that can be weakly referenced.
class Object {
  public:
    Object() : handle_(ObjectTable::Register(this)) {}
    virtual ~Object() { ObjectTable::Release(handle_); }
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    Handle handle() const { return handle_; }

  private:
    Handle handle_;
};

}  // namespace engine

template <>
struct std::hash<engine::Handle> {
    size_t operator()(const engine::Handle& h) const noexcept {
        return (static_cast<size_t>(h.index) << 32) ^ h.generation;
    }
};
