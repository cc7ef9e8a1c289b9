#pragma once
#include "engine/scene/game_object.h"

namespace engine {

// Sending an event to the components of one object, or to the first object up the tree that
// handles it. Handlers may switch objects off or destroy them (deferred) while the event runs.
class ExecuteEvents {
  public:
    template <class I>
    static bool CanHandle(const GameObject& go) {
        if (!go.activeInHierarchy()) return false;
        for (Component* c : go.components())
            if (dynamic_cast<I*>(c) && c->isActiveAndEnabled()) return true;
        return false;
    }
    template <class I>
    static GameObject* GetEventHandler(GameObject* go) {
        for (GameObject* g = go; g; g = g->parentObject())
            if (CanHandle<I>(*g)) return g;
        return nullptr;
    }
    template <class I, class Fn>
    static bool Execute(GameObject* go, Fn&& fn) {
        if (!go || !go->activeInHierarchy()) return false;
        bool any = false;
        for (Component* c : go->components()) {
            auto* h = dynamic_cast<I*>(c);
            if (!h || !c->isActiveAndEnabled()) continue;
            fn(*h);
            any = true;
        }
        return any;
    }
    // Execute on the first handler up the tree; returns that object or null.
    template <class I, class Fn>
    static GameObject* ExecuteHierarchy(GameObject* go, Fn&& fn) {
        GameObject* target = GetEventHandler<I>(go);
        if (target) Execute<I>(target, fn);
        return target;
    }
};

}  // namespace engine
