/*
 * Owns the game objects and takes their components through awake, enable, start, the frame passes
 * and destruction. The tree itself lives in the transforms, with roots_ holding the parentless
 * ones, and each object caches whether it is active in the hierarchy. That cached flag is updated
 * before lifecycle callbacks react to it. Waking enters a component in the pass lists and enabling
 * queues its Start; a pass skips it until Start has run. Destruction requests wait in two queues
 * until FlushDestroyed, and several loops work on collected Refs because a callback may destroy
 * what comes next.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/engine.h"

namespace engine {

Scene::Scene(Engine& engine) : engine_(engine) {}

Scene::~Scene() {
    // Tear down without lifecycle calls: the process or test is ending.
    roots_.clear();
    // These lists hold raw pointers to components, so they are emptied before objects_ frees the
    // owners.
    fixedList_.clear();
    updateList_.clear();
    lateList_.clear();
    objects_.clear();
}

GameObject* Scene::CreateObject(std::string name, Transform* parent) {
    return CreateObject(std::move(name), std::make_unique<Transform>(), parent);
}

GameObject* Scene::CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent) {
    auto owned = std::unique_ptr<GameObject>(new GameObject(*this, std::move(name)));
    GameObject* go = owned.get();
    // The raw pointer is both key and handle: it stays valid for as long as the map entry exists,
    // and erasing the entry frees the object.
    objects_.emplace(go, std::move(owned));
    // The transform goes in first, because Attach below reads go->transform() and the template
    // builder relies on it being the front component. With hooks 0 it joins no pass list.
    go->Attach(std::move(transform), 0);
    Attach(*go, parent);
    if (!lifeDeferred() && go->activeInHierarchy_) BringToLife(*go);
    return go;
}

// Links a new object into the tree and sets its flag from its own switch and the parent's cached
// flag. It runs no lifecycle callbacks; CreateObject decides about those afterwards.
void Scene::Attach(GameObject& go, Transform* parent) {
    Transform& t = go.transform();
    if (parent) {
        t.parent_ = parent;
        t.Moved();
        parent->children_.push_back(&t);
        go.activeInHierarchy_ = go.activeSelf_ && parent->gameObject().activeInHierarchy_;
        parent->OnChildrenChanged();
    } else {
        roots_.push_back(&t);
        go.activeInHierarchy_ = go.activeSelf_;
    }
}

// Keeps roots_ in step after a parent change. An object that was a root and still is one gets
// erased and appended, so it ends up last among the roots.
void Scene::OnReparented(GameObject& go, bool wasRoot, bool wasActive) {
    if (wasRoot) roots_.erase(std::remove(roots_.begin(), roots_.end(), &go.transform()), roots_.end());
    if (!go.transform().parent()) roots_.push_back(&go.transform());
    ActivationChanged(go, wasActive);
}

// Lists the object before its children, depth first. DestroyImmediate depends on this order when
// it walks the list backwards.
void Scene::CollectSubtree(GameObject& go, std::vector<GameObject*>& out) const {
    out.push_back(&go);
    for (Transform* c : go.transform().children()) CollectSubtree(c->gameObject(), out);
}

// Walks the whole subtree but reports just the objects whose flag flipped. If A is switched off
// and its child B was already off by its own switch, only A lands in changed, so B gets no second
// round of callbacks.
void Scene::RecomputeActive(GameObject& go, bool parentActive, std::vector<GameObject*>& changed) {
    bool now = parentActive && go.activeSelf_;
    if (now != go.activeInHierarchy_) {
        go.activeInHierarchy_ = now;
        changed.push_back(&go);
    }
    for (Transform* c : go.transform().children()) RecomputeActive(c->gameObject(), now, changed);
}

void Scene::ActivationChanged(GameObject& go, bool /*wasActive*/) {
    GameObject* parent = go.parentObject();
    std::vector<GameObject*> changed;
    RecomputeActive(go, parent ? parent->activeInHierarchy_ : true, changed);
    // While life is deferred the flags are still brought up to date, but callbacks are left to a
    // later BringToLife.
    if (lifeDeferred()) return;
    // The flags of the whole subtree are final before the first callback runs. Refs are needed
    // because a callback may destroy an object further down the list.
    std::vector<Ref<GameObject>> refs(changed.begin(), changed.end());
    for (auto& r : refs) {
        GameObject* g = r.get();
        if (!g || g->pendingDestroy_) continue;
        if (g->activeInHierarchy_) {
            for (Component* c : g->components()) {
                // A callback of an earlier component may have switched the object off, and then
                // the remaining ones must not be enabled.
                if (!g->activeInHierarchy_) break;
                if (!c->awoken_)
                    AwakeComponent(*c);
                else if (c->enabled_ && !c->enabledCalled_)
                    EnableComponent(*c);
            }
            g->awoken_ = true;
        } else {
            for (Component* c : g->components()) {
                if (c->enabledCalled_) DisableComponent(*c);
            }
            // Coroutines stop for each component of a deactivated object, including those that
            // were disabled already.
            for (Component* c : g->components()) engine_.coroutines().StopAll(c->handle());
        }
    }
}

// Wakes a subtree parents first. Objects that an earlier Awake destroyed, queued for destruction
// or switched off are skipped, and components already awake are left alone, so a second call does
// not repeat Awake.
void Scene::BringToLife(GameObject& root) {
    std::vector<GameObject*> all;
    CollectSubtree(root, all);
    std::vector<Ref<GameObject>> refs(all.begin(), all.end());
    for (auto& r : refs) {
        GameObject* g = r.get();
        if (!g || !g->activeInHierarchy_ || g->pendingDestroy_) continue;
        g->awoken_ = true;
        for (Component* c : g->components()) {
            if (!g->activeInHierarchy_) break;
            if (!c->awoken_) AwakeComponent(*c);
        }
    }
}

void Scene::AwakeComponent(Component& c) {
    if (c.awoken_) return;
    // Set before Awake runs, so a callback that leads back here returns at once and the component
    // is not listed twice.
    c.awoken_ = true;
    if (c.hooks_ & Component::kFixedUpdate) fixedList_.push_back(&c);
    if (c.hooks_ & Component::kUpdate) updateList_.push_back(&c);
    if (c.hooks_ & Component::kLateUpdate) lateList_.push_back(&c);
    // Awake may destroy its own component; after that c must not be touched, and the Ref tells.
    Ref<Component> ref(&c);
    c.Awake();
    if (!ref) return;
    if (c.enabled_ && c.gameObject().activeInHierarchy_ && !c.destroying_) EnableComponent(c);
}

void Scene::EnableComponent(Component& c) {
    if (c.enabledCalled_) return;
    c.enabledCalled_ = true;
    c.OnEnable();
    // A component disabled and enabled again before its first frame is queued twice.
    // RunPendingStarts drops the second entry because started_ is set by then.
    if (!c.started_) pendingStart_.push_back(Ref<Component>(&c));
}

void Scene::DisableComponent(Component& c) {
    if (!c.enabledCalled_) return;
    c.enabledCalled_ = false;
    c.OnDisable();
}

void Scene::RunPendingStarts() {
    if (pendingStart_.empty()) return;
    // The queue is taken as a batch, so components enabled during a Start land in the new queue
    // and wait for the next call.
    auto batch = std::move(pendingStart_);
    pendingStart_.clear();
    for (auto& r : batch) {
        Component* c = r.get();
        if (!c || c->started_ || c->destroying_) continue;
        // A component switched off before its first frame is re-queued when it is enabled.
        if (!c->enabled_ || !c->gameObject().activeInHierarchy_) continue;
        c->started_ = true;
        c->Start();
    }
}

template <class Fn>
void Scene::RunPass(std::vector<Component*>& list, Fn&& fn) {
    // The index and the fixed count let the list grow while callbacks run; an iterator would break
    // when push_back reallocates. Destroyed components show up as null entries.
    size_t n = list.size();  // components that come to life during the pass wait for their Start
    for (size_t i = 0; i < n; ++i) {
        Component* c = list[i];
        if (c && c->started_ && c->enabled_ && c->gameObject_->activeInHierarchy_) fn(*c);
    }
}

void Scene::RunFixedUpdate() {
    RunPass(fixedList_, [](Component& c) { c.FixedUpdate(); });
}
void Scene::RunUpdate() {
    RunPass(updateList_, [](Component& c) { c.Update(); });
}
void Scene::RunLateUpdate() {
    RunPass(lateList_, [](Component& c) { c.LateUpdate(); });
}

void Scene::BroadcastPause(bool paused) {
    // Targets are gathered first because a handler that creates or destroys objects would disturb
    // the walk over objects_. The order is that of the hash map, so handlers cannot count on
    // parents being told first.
    std::vector<Ref<Component>> all;
    for (auto& [go, owned] : objects_)
        for (Component* c : go->components())
            if (c->awoken_) all.emplace_back(c);
    for (auto& r : all)
        if (Component* c = r.get()) c->OnApplicationPause(paused);
}

void Scene::BroadcastQuit() {
    std::vector<Ref<Component>> all;
    // Unlike the pause broadcast this walks the roots, so quit handlers run in tree order.
    for (Transform* root : roots_) {
        std::vector<GameObject*> sub;
        CollectSubtree(root->gameObject(), sub);
        for (GameObject* g : sub)
            for (Component* c : g->components())
                if (c->awoken_) all.emplace_back(c);
    }
    for (auto& r : all)
        if (Component* c = r.get()) c->OnApplicationQuit();
}

void Scene::Destroy(GameObject* go) {
    if (!go || go->pendingDestroy_) return;
    // The flag keeps a second request out of the queue and stops ActivationChanged and BringToLife
    // from waking the object. Its components still receive frame passes until the flush.
    go->pendingDestroy_ = true;
    destroyQueue_.emplace_back(go);
}

void Scene::Destroy(Component* c) {
    if (!c || c->destroying_) return;
    if (dynamic_cast<Transform*>(c)) {
        Log::Error("Destroy: the transform of ", c->gameObject().name(),
                   " cannot be removed; destroy the object");
        return;
    }
    componentDestroyQueue_.emplace_back(c);
}

// Blanks the entries instead of erasing them, since a pass may be stepping through the list by
// index and erasing would make it skip a component.
void Scene::Unlist(Component& c) {
    for (auto* list : {&fixedList_, &updateList_, &lateList_}) {
        auto it = std::find(list->begin(), list->end(), &c);
        if (it != list->end()) {
            *it = nullptr;
            ++nulledEntries_;
        }
    }
}

// Runs the teardown of one component but does not free it; the caller removes the storage. A
// component that never woke gets no OnDestroy, which is how template checks leave no trace of
// callbacks.
void Scene::DestroyComponentNow(Component& c) {
    c.destroying_ = true;
    if (c.enabledCalled_) DisableComponent(c);
    if (c.awoken_) c.OnDestroy();
    // Invokes and coroutines are cancelled after the callbacks, so that those started inside
    // OnDisable or OnDestroy go too.
    engine_.invoker().CancelAll(c.handle());
    engine_.coroutines().StopAll(c.handle());
    Unlist(c);
}

void Scene::DestroyImmediate(GameObject* go) {
    // The map lookup also turns away pointers that have already been erased. pendingDestroy_ is
    // not tested, because objects from the queue arrive with it set.
    if (!go || objects_.find(go) == objects_.end()) return;
    std::vector<GameObject*> sub;
    CollectSubtree(*go, sub);
    for (GameObject* g : sub) g->pendingDestroy_ = true;
    // Disable in tree order, then destroy, so contact exits and OnDestroy see a consistent tree.
    for (GameObject* g : sub)
        for (Component* c : g->components())
            if (c->enabledCalled_) DisableComponent(*c);
    for (GameObject* g : sub)
        for (Component* c : g->components()) DestroyComponentNow(*c);
    Transform& t = go->transform();
    if (t.parent())
        t.DetachFromParent();
    else
        roots_.erase(std::remove(roots_.begin(), roots_.end(), &t), roots_.end());
    // Children first, so no object outlives its parent's storage.
    for (auto it = sub.rbegin(); it != sub.rend(); ++it) {
        GameObject* g = *it;
        g->transform().children_.clear();
        g->transform().parent_ = nullptr;
        g->transform().Moved();
        objects_.erase(g);
    }
}

void Scene::FlushDestroyed() {
    // Callbacks may queue more destruction, so this repeats, but for at most 64 rounds. Two
    // objects that keep spawning and destroying cannot hang the frame; what is left stays queued
    // for the next flush.
    for (int guard = 0; guard < 64 && (!destroyQueue_.empty() || !componentDestroyQueue_.empty()); ++guard) {
        auto comps = std::move(componentDestroyQueue_);
        componentDestroyQueue_.clear();
        for (auto& r : comps) {
            Component* c = r.get();
            if (!c || c->destroying_) continue;
            GameObject& g = c->gameObject();
            DestroyComponentNow(*c);
            auto& list = g.components_;
            list.erase(std::remove_if(list.begin(), list.end(), [c](const auto& p) { return p.get() == c; }),
                       list.end());
        }
        // Taken after the components are done, so objects queued by their callbacks go in this
        // same round.
        auto objs = std::move(destroyQueue_);
        destroyQueue_.clear();
        for (auto& r : objs) DestroyImmediate(r.get());
    }
    // Null entries are squeezed out here in bulk. A component with all three hooks counts three
    // times, so 86 of them give 258 and trigger the clean-up, while 85 give 255 and do not.
    if (nulledEntries_ > 256) {
        for (auto* list : {&fixedList_, &updateList_, &lateList_})
            list->erase(std::remove(list->begin(), list->end(), nullptr), list->end());
        nulledEntries_ = 0;
    }
}

void Scene::MarkDontDestroyOnLoad(GameObject* go) {
    if (!go) return;
    Transform* root = go->transform().root();
    if (root != &go->transform())
        Log::Warning("DontDestroyOnLoad: ", go->name(), " is not a root; its root ",
                     root->gameObject().name(), " is kept instead");
    // DestroyUnmarked looks at roots alone, so a mark on a child would have no effect.
    root->gameObject().dontDestroyOnLoad_ = true;
}

void Scene::DestroyUnmarked() {
    std::vector<GameObject*> doomed;
    for (Transform* r : roots_)
        if (!r->gameObject().dontDestroyOnLoad_) doomed.push_back(&r->gameObject());
    for (GameObject* g : doomed) Destroy(g);
    FlushDestroyed();
}

// Depth-first search, parent before children. Without includeInactive an inactive object ends the
// search of its whole branch, as nothing below it can be active.
static GameObject* FindIn(GameObject& go, std::string_view name, bool includeInactive) {
    if (!includeInactive && !go.activeInHierarchy()) return nullptr;
    if (go.name() == name) return &go;
    for (Transform* c : go.transform().children())
        if (GameObject* f = FindIn(c->gameObject(), name, includeInactive)) return f;
    return nullptr;
}

GameObject* Scene::Find(std::string_view name) const {
    // A path ("A/B") is looked up from a root named A.
    size_t slash = name.find('/');
    if (slash != std::string_view::npos) {
        std::string_view head = name.substr(0, slash);
        // For "A/B/C" the head is "A" and the rest "B/C" goes to Transform::Find. If one root
        // named A lacks that path, the next root of the same name is tried.
        for (Transform* r : roots_)
            if (r->gameObject().name() == head && r->gameObject().activeInHierarchy()) {
                Transform* t = r->Find(name.substr(slash + 1));
                if (t && t->gameObject().activeInHierarchy()) return &t->gameObject();
            }
        return nullptr;
    }
    for (Transform* r : roots_)
        if (GameObject* f = FindIn(r->gameObject(), name, false)) return f;
    return nullptr;
}

// The name is compared whole here: a slash is not treated as a path separator.
GameObject* Scene::FindIncludingInactive(std::string_view name) const {
    for (Transform* r : roots_)
        if (GameObject* f = FindIn(r->gameObject(), name, true)) return f;
    return nullptr;
}

std::vector<GameObject*> Scene::Roots() const {
    std::vector<GameObject*> out;
    for (Transform* r : roots_) out.push_back(&r->gameObject());
    return out;
}

}  // namespace engine
