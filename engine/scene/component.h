#pragma once
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/handle.h"
#include "engine/core/ref.h"
#include "engine/time/coroutine.h"

namespace engine {

class GameObject;
class Transform;

// Base of every behaviour. The engine calls the hooks in this order: Awake (once, when the object comes
// to life), OnEnable/OnDisable, Start (once, before the first FixedUpdate or Update), FixedUpdate per
// physics step, Update and LateUpdate per frame, contact hooks, OnDestroy. Application hooks go to every
// live component.
class Component : public Object {
  public:
    ~Component() override;

    GameObject& gameObject() const { return *gameObject_; }
    Transform& transform() const;
    bool enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool isActiveAndEnabled() const;
    const std::string& name() const;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void OnDisable() {}
    virtual void Start() {}
    virtual void FixedUpdate() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnTriggerEnter(GameObject& /*other*/) {}
    virtual void OnTriggerExit(GameObject& /*other*/) {}
    virtual void OnCollisionEnter(GameObject& /*other*/) {}
    virtual void OnCollisionExit(GameObject& /*other*/) {}
    virtual void OnDestroy() {}
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

    // Components of one kind that a node carries at most once (the UI draws one graphic per node).
    // A template giving a node a second component of the same kind is a content error. Null: any
    // number.
    virtual const char* onePerObjectKind() const { return nullptr; }

    // Calls by method name on game time; the names must be registered for this component's type
    // (MethodRegistry). They run while the object is switched off and stop when it is destroyed.
    void Invoke(std::string_view method, float delay);
    void InvokeRepeating(std::string_view method, float delay, float period);
    void CancelInvoke(std::string_view method);
    void CancelInvoke();
    bool IsInvoking(std::string_view method) const;
    bool IsInvoking() const;

    // Waiting routines stop when the object is switched off or destroyed.
    uint64_t StartCoroutine(Coroutine routine);
    void StopCoroutine(uint64_t id);
    void StopAllCoroutines();

    template <class T>
    T* GetComponent() const {
        return static_cast<T*>(FindOnObject(&IsA<T>));
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        return static_cast<T*>(FindInChildren(&IsA<T>, includeInactive));
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        return static_cast<T*>(FindInParent(&IsA<T>, includeInactive));
    }

    // Hook presence, so frame passes skip components that do not override them.
    enum Hooks : uint8_t { kFixedUpdate = 1, kUpdate = 2, kLateUpdate = 4 };
    template <class T>
    static constexpr uint8_t HooksOf() {
        uint8_t h = 0;
        if constexpr (!std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>) h |= kFixedUpdate;
        if constexpr (!std::is_same_v<decltype(&T::Update), void (Component::*)()>) h |= kUpdate;
        if constexpr (!std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>) h |= kLateUpdate;
        return h;
    }

  private:
    // The lookups are written once, over a type test, so they need no GameObject definition here.
    using TypeTest = bool (*)(const Component*);
    template <class T>
    static bool IsA(const Component* c) {
        return dynamic_cast<const T*>(c) != nullptr;
    }
    Component* FindOnObject(TypeTest test) const;
    Component* FindInChildren(TypeTest test, bool includeInactive) const;
    Component* FindInParent(TypeTest test, bool includeInactive) const;

    friend class GameObject;
    friend class Scene;
    friend class TemplateInstantiator;
    GameObject* gameObject_ = nullptr;
    bool enabled_ = true;
    bool awoken_ = false;
    bool started_ = false;
    bool enabledCalled_ = false;  // OnEnable ran and OnDisable has not
    bool destroying_ = false;
    uint8_t hooks_ = kFixedUpdate | kUpdate | kLateUpdate;
};

}  // namespace engine
