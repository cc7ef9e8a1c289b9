/*
 * Maps a method name to the component types that offer it and runs the match on a given component.
 * Each name has a list of entries: the probe tells whether a component is of the entry's type, and
 * the thunk makes the call. Has, Call and CallOnObject all end up in Find.
 */
#include "engine/scene/method_registry.h"

#include <map>
#include <vector>

#include "engine/scene/game_object.h"

namespace engine {
namespace {
struct Entry {
    std::type_index type;
    bool (*probe)(Component&);
    std::function<void(Component&)> thunk;
};
std::map<std::string, std::vector<Entry>, std::less<>>& Table() {
    static std::map<std::string, std::vector<Entry>, std::less<>> t;
    return t;
}
// The result points into a vector, so rely on it only until the next Add under that name.
const Entry* Find(Component& c, std::string_view name) {
    auto it = Table().find(name);
    if (it == Table().end()) return nullptr;
    // Most recent registration first, so a derived type's method wins over its base's.
    for (auto e = it->second.rbegin(); e != it->second.rend(); ++e)
        if (e->probe(c)) return &*e;
    return nullptr;
}
}  // namespace

void MethodRegistry::Add(std::string name, std::type_index type, Probe probe, Thunk thunk) {
    auto& list = Table()[std::move(name)];
    // Registering a type again swaps its thunk but keeps its place in the list. Place decides the
    // search, so register a base before its derived types, or the base's method is found first for
    // them.
    for (auto& e : list)
        if (e.type == type) {
            e.thunk = std::move(thunk);
            return;
        }
    list.push_back({type, probe, std::move(thunk)});
}

bool MethodRegistry::Has(Component& c, std::string_view name) {
    return Find(c, name) != nullptr;
}

bool MethodRegistry::Call(Component& c, std::string_view name) {
    const Entry* e = Find(c, name);
    if (!e) return false;
    auto thunk = e->thunk;  // the call may register more methods
    thunk(c);
    return true;
}

int MethodRegistry::CallOnObject(GameObject& go, std::string_view name) {
    int n = 0;
    // This is a copy, so components added by a called method neither disturb the loop nor get
    // called.
    auto comps = go.components();
    for (Component* c : comps)
        if (c && Call(*c, name)) ++n;
    return n;
}

}  // namespace engine
