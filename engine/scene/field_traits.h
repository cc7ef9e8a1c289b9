#pragma once
#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include <nlohmann/json.hpp>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/core/shown_value.h"
#include "engine/core/status.h"

namespace engine {

class Component;
class GameObject;
class Transform;
class Template;

// What a field parser may ask of the template being built: refs are resolved once every object of
// the template exists.
class FieldContext {
  public:
    using Resolver = std::function<GameObject*(const std::string& path)>;
    using Fixup = std::function<Status(const Resolver&)>;
    virtual ~FieldContext() = default;
    virtual void Defer(Fixup fixup) = 0;
};

// Names of an enum's values, for fields given by name. Specialise with a static Table().
template <class E>
struct EnumNames {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> none;
        return none;
    }
};

// Parser of one field type from JSON. Specialise for new types:
//   static Status Parse(const nlohmann::json& j, T& out, FieldContext& ctx);
template <class T, class Enable = void>
struct FieldTraits;

template <>
struct FieldTraits<int> {
    static Status Parse(const nlohmann::json& j, int& out, FieldContext&);
};
template <>
struct FieldTraits<int64_t> {
    static Status Parse(const nlohmann::json& j, int64_t& out, FieldContext&);
};
template <>
struct FieldTraits<float> {
    static Status Parse(const nlohmann::json& j, float& out, FieldContext&);
};
template <>
struct FieldTraits<bool> {
    static Status Parse(const nlohmann::json& j, bool& out, FieldContext&);
};
template <>
struct FieldTraits<std::string> {
    static Status Parse(const nlohmann::json& j, std::string& out, FieldContext&);
};
template <>
struct FieldTraits<vec2> {
    static Status Parse(const nlohmann::json& j, vec2& out, FieldContext&);
};
template <>
struct FieldTraits<vec3> {
    static Status Parse(const nlohmann::json& j, vec3& out, FieldContext&);
};
// vec4 doubles as Color: [r, g, b, a] in 0..1 (a defaults to 1) or "#RRGGBB" / "#RRGGBBAA".
template <>
struct FieldTraits<vec4> {
    static Status Parse(const nlohmann::json& j, vec4& out, FieldContext&);
};
// Euler degrees [x, y, z] or a quaternion [x, y, z, w].
template <>
struct FieldTraits<quat> {
    static Status Parse(const nlohmann::json& j, quat& out, FieldContext&);
};

Status ParseEnumValue(const nlohmann::json& j, const std::vector<std::pair<const char*, int>>& names,
                      int& out);

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static Status Parse(const nlohmann::json& j, E& out, FieldContext&) {
        int v = 0;
        Status s = ParseEnumValue(j, EnumNames<E>::Table(), v);
        if (s) out = static_cast<E>(v);
        return s;
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static Status Parse(const nlohmann::json& j, std::vector<T>& out, FieldContext& ctx) {
        if (!j.is_array()) return Status::Error("expected a list");
        out.clear();
        out.resize(j.size());
        for (size_t i = 0; i < j.size(); ++i) {
            Status s = FieldTraits<T>::Parse(j[i], out[i], ctx);
            if (!s) return Status::Error("[" + std::to_string(i) + "]: " + s.message());
        }
        return Status::Ok();
    }
};

// Object references: a path from the template's root ("Body/Eyes"), resolved after the whole
// template exists. Ref<GameObject>, Ref<Transform> or Ref<AnyComponent> (found on that object).
Status ParseRefPath(const nlohmann::json& j, std::string& path);
GameObject* ResolveRefOrError(const FieldContext::Resolver& r, const std::string& path, Status& status);
Component* FirstComponentOfType(GameObject& go, bool (*test)(Component*));

template <class T>
struct FieldTraits<Ref<T>> {
    static Status Parse(const nlohmann::json& j, Ref<T>& out, FieldContext& ctx) {
        if (j.is_null()) {
            out.reset();
            return Status::Ok();
        }
        std::string path;
        Status s = ParseRefPath(j, path);
        if (!s) return s;
        Ref<T>* target = &out;
        ctx.Defer([target, path](const FieldContext::Resolver& resolve) -> Status {
            Status st;
            GameObject* go = ResolveRefOrError(resolve, path, st);
            if (!go) return st;
            if constexpr (std::is_same_v<T, GameObject>) {
                *target = Ref<GameObject>(go);
            } else {
                Component* c =
                    FirstComponentOfType(*go, [](Component* c) { return dynamic_cast<T*>(c) != nullptr; });
                if (!c)
                    return Status::Error("object '" + ShownValue::Of(path) +
                                         "' has no component of the field's type");
                *target = Ref<T>(static_cast<T*>(c));
            }
            return Status::Ok();
        });
        return Status::Ok();
    }
};

// A reference to another template by resource path, loaded on first use.
class TemplateRef {
  public:
    TemplateRef() = default;
    explicit TemplateRef(std::string path) : path_(std::move(path)) {}
    const std::string& path() const { return path_; }
    bool empty() const { return path_.empty(); }
    // The loaded template, or null with an error log.
    const Template* get() const;

  private:
    std::string path_;
    mutable const Template* cached_ = nullptr;
};

template <>
struct FieldTraits<TemplateRef> {
    static Status Parse(const nlohmann::json& j, TemplateRef& out, FieldContext&);
};

}  // namespace engine
