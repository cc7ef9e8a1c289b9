#include "engine/scene/component_registry.h"

namespace engine {

void ComponentRegistry::RegisterAbstract(std::string name) {
    TypeInfo& info = types_[name];
    info.name = name;
}

const ComponentRegistry::TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

const ComponentRegistry::FieldSetter* ComponentRegistry::FindField(const TypeInfo& type, std::string_view field) const {
    for (const TypeInfo* t = &type; t; t = t->base) {
        auto it = t->fields.find(field);
        if (it != t->fields.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace engine
