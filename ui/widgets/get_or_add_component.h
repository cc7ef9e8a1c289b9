#pragma once
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace ui {

// The component T on the node's object, added when there is none; null (logged) for no node.
template <class T>
T* GetOrAddComponent(engine::Transform* trans, const char* caller) {
    if (!trans) {
        engine::Log::Error(caller, ": no node to register on");
        return nullptr;
    }
    engine::GameObject& go = trans->gameObject();
    if (T* t = go.GetComponent<T>()) return t;
    return go.AddComponent<T>();
}

}  // namespace ui
