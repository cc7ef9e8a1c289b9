/*
 * Keeps type records by name in a map whose nodes never move, so the base pointers and Builder
 * references into it survive later registrations.
 */
#include "engine/scene/component_registry.h"

#include "engine/core/log.h"

namespace engine {

ComponentRegistry::TypeInfo& ComponentRegistry::Claim(std::string name) {
    auto [it, fresh] = types_.try_emplace(name);
    if (!fresh) {
        // Templates name types: two types under one name would build whichever came last.
        Log::Error("ComponentRegistry: the type name '", name, "' is registered twice; the last one holds");
        // The record is emptied in place, so types that already use it as their base see the new
        // registration through the same pointer.
        it->second = TypeInfo{};
    }
    it->second.name = std::move(name);
    return it->second;
}

void ComponentRegistry::RegisterAbstract(std::string name) {
    Claim(std::move(name));
}

const ComponentRegistry::TypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto it = types_.find(name);
    return it == types_.end() ? nullptr : &it->second;
}

const ComponentRegistry::FieldSetter* ComponentRegistry::FindField(const TypeInfo& type,
                                                                   std::string_view field) const {
    // Walks from the type towards its bases, so a derived field hides a base field of the same
    // name.
    for (const TypeInfo* t = &type; t; t = t->base) {
        auto it = t->fields.find(field);
        if (it != t->fields.end()) return &it->second;
    }
    return nullptr;
}

}  // namespace engine
