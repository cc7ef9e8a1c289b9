#pragma once
#include <functional>
#include <string>
#include <string_view>
#include <typeindex>

namespace engine {

class Component;
class GameObject;

// By-name methods per component type: delayed calls (`Invoke`) and animation events find their
// targets here. A method registered for a base type serves every derived type.
class MethodRegistry {
  public:
    template <class T>
    static void Register(std::string name, void (T::*method)()) {
        Add(
            std::move(name), typeid(T), [](Component& c) { return dynamic_cast<T*>(&c) != nullptr; },
            [method](Component& c) { (static_cast<T&>(c).*method)(); });
    }
    static bool Has(Component& c, std::string_view name);
    // Calls the method on `c`; false when its type has none of that name.
    static bool Call(Component& c, std::string_view name);
    // Calls the method on every component of the object that has it; returns how many ran.
    static int CallOnObject(GameObject& go, std::string_view name);

  private:
    using Probe = bool (*)(Component&);
    using Thunk = std::function<void(Component&)>;
    static void Add(std::string name, std::type_index type, Probe probe, Thunk thunk);
};

}  // namespace engine
