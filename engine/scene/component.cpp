/*
 * Ties a component to its object, scene and engine. Lookups walk the object tree with a type test,
 * while delayed calls and coroutines are filed with the current engine under the component's
 * handle, so they can be cancelled per component. Most methods dereference gameObject_ unchecked,
 * so the component must already belong to an object.
 */
#include "engine/scene/component.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/method_registry.h"
#include "engine/time/time.h"

namespace engine {

Component::~Component() = default;

Transform& Component::transform() const {
    return gameObject_->transform();
}
const std::string& Component::name() const {
    return gameObject_->name();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && gameObject_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The flag is stored in every case, but the scene hears of the change only for an awoken
    // component on an active object that is not being destroyed.
    if (!awoken_ || !gameObject_->activeInHierarchy() || destroying_) return;
    Scene& scene = gameObject_->scene();
    if (enabled)
        scene.EnableComponent(*this);
    else
        scene.DisableComponent(*this);
}

Component* Component::FindOnObject(TypeTest test) const {
    for (Component* c : gameObject_->components())
        if (test(c)) return c;
    return nullptr;
}

// Depth first: a node's own components come before those of its children, and the first match
// wins. Without includeInactive, an inactive node cuts off its whole branch.
static Component* FindBelow(const GameObject& go, bool (*test)(const Component*), bool includeInactive) {
    if (!includeInactive && !go.activeInHierarchy()) return nullptr;
    for (Component* c : go.components())
        if (test(c)) return c;
    for (Transform* child : go.transform().children())
        if (Component* c = FindBelow(child->gameObject(), test, includeInactive)) return c;
    return nullptr;
}

Component* Component::FindInChildren(TypeTest test, bool includeInactive) const {
    return FindBelow(*gameObject_, test, includeInactive);
}

Component* Component::FindInParent(TypeTest test, bool includeInactive) const {
    // The search starts at the component's own object. An inactive object is skipped, but the
    // climb goes on to its parents.
    for (const GameObject* g = gameObject_; g; g = g->parentObject()) {
        if (!includeInactive && !g->activeInHierarchy()) continue;
        for (Component* c : g->components())
            if (test(c)) return c;
    }
    return nullptr;
}

void Component::Invoke(std::string_view method, float delay) {
    InvokeRepeating(method, delay, 0);
}

void Component::InvokeRepeating(std::string_view method, float delay, float period) {
    // Checked when scheduling, so a wrong name is logged at the call that made it and not when the
    // delay runs out.
    if (!MethodRegistry::Has(*this, method)) {
        Log::Error("Invoke: ", gameObject_->name(), " has no method '", method, "'");
        return;
    }
    // The callback runs later, so it keeps its own copy of the name, as the view's text may be
    // gone by then, and a Ref that it tests before calling.
    Ref<Component> self(this);
    std::string name(method);
    Engine::Current().invoker().Schedule(handle(), name, Time::timeAsDouble() + delay, period, [self, name] {
        if (Component* c = self.get()) MethodRegistry::Call(*c, name);
    });
}

void Component::CancelInvoke(std::string_view method) {
    Engine::Current().invoker().Cancel(handle(), method);
}
void Component::CancelInvoke() {
    Engine::Current().invoker().CancelAll(handle());
}
bool Component::IsInvoking(std::string_view method) const {
    return Engine::Current().invoker().IsScheduled(handle(), method);
}
bool Component::IsInvoking() const {
    return Engine::Current().invoker().HasAny(handle());
}

uint64_t Component::StartCoroutine(Coroutine routine) {
    // Only the object's state counts: a disabled component on an active object can still start a
    // routine. An id of 0 means nothing was started.
    if (!gameObject_->activeInHierarchy()) {
        Log::Warning("StartCoroutine on switched-off object ", gameObject_->name(), " ignored");
        return 0;
    }
    return Engine::Current().coroutines().Start(handle(), std::move(routine));
}

void Component::StopCoroutine(uint64_t id) {
    Engine::Current().coroutines().Stop(id);
}
void Component::StopAllCoroutines() {
    Engine::Current().coroutines().StopAll(handle());
}

}  // namespace engine
