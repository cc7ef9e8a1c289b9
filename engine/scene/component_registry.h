#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"
#include "engine/scene/method_registry.h"

namespace engine {

// Factory of the component types that templates may name, with their serialisable fields.
// Types are registered explicitly from app/ (no static self-registration).
class ComponentRegistry {
  public:
    using FieldSetter = std::function<Status(Component&, const nlohmann::json&, FieldContext&)>;
    struct TypeInfo {
        std::string name;
        std::function<std::unique_ptr<Component>()> create;
        bool (*isInstance)(Component*) = nullptr;
        uint8_t hooks = 0;
        std::map<std::string, FieldSetter, std::less<>> fields;
        // Fields a template must set (to something other than null) on every component it makes.
        std::vector<std::string> required;
        const TypeInfo* base = nullptr;
    };

    template <class T>
    class Builder {
      public:
        Builder(ComponentRegistry& r, TypeInfo& info) : registry_(r), info_(info) {}
        // A field parsed by FieldTraits<F>.
        template <class F>
        Builder& Field(std::string name, F T::*member) {
            info_.fields[std::move(name)] = [member](Component& c, const nlohmann::json& j,
                                                     FieldContext& ctx) {
                return FieldTraits<F>::Parse(j, static_cast<T&>(c).*member, ctx);
            };
            return *this;
        }
        // A field with its own parser.
        Builder& Custom(std::string name,
                        std::function<Status(T&, const nlohmann::json&, FieldContext&)> fn) {
            info_.fields[std::move(name)] = [fn](Component& c, const nlohmann::json& j, FieldContext& ctx) {
                return fn(static_cast<T&>(c), j, ctx);
            };
            return *this;
        }
        // Marks an already declared field as one every template must set: the component cannot do
        // its work without it, so its absence is a content error at load and in the content check.
        Builder& Required(std::string name) {
            info_.required.push_back(std::move(name));
            return *this;
        }
        // A by-name method (delayed calls, animation events).
        Builder& Method(std::string name, void (T::*method)()) {
            MethodRegistry::Register<T>(std::move(name), method);
            return *this;
        }
        // Inherit the fields of an already registered base type.
        Builder& Base(std::string_view baseName) {
            if (const TypeInfo* b = registry_.Find(baseName)) info_.base = b;
            return *this;
        }

      private:
        ComponentRegistry& registry_;
        TypeInfo& info_;
    };

    // One type per name: a second registration of a name is logged as an error and replaces the first.
    template <class T>
    Builder<T> Register(std::string name) {
        TypeInfo& info = Claim(std::move(name));
        info.create = [] { return std::make_unique<T>(); };
        info.isInstance = [](Component* c) { return dynamic_cast<T*>(c) != nullptr; };
        info.hooks = Component::HooksOf<T>();
        return Builder<T>(*this, info);
    }
    // A type that templates can name but never create directly (abstract bases).
    void RegisterAbstract(std::string name);

    const TypeInfo* Find(std::string_view name) const;
    bool Has(std::string_view name) const { return Find(name) != nullptr; }
    const FieldSetter* FindField(const TypeInfo& type, std::string_view field) const;

  private:
    TypeInfo& Claim(std::string name);

    std::map<std::string, TypeInfo, std::less<>> types_;
};

}  // namespace engine
