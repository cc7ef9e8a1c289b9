#pragma once
#include <cstddef>
#include <cstdint>
#include <functional>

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
    static Object* Resolve(Handle handle);
    static size_t LiveCount();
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
