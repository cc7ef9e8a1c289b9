#pragma once
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"

namespace engine {

class Engine;

// Owns every game object and drives their lifecycle. Main thread only.
class Scene {
  public:
    explicit Scene(Engine& engine);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    // An empty object with a Transform, at the root or under `parent` (local values zero).
    GameObject* CreateObject(std::string name, Transform* parent = nullptr);
    // The same with a given transform type (a RectTransform, say).
    GameObject* CreateObject(std::string name, std::unique_ptr<Transform> transform, Transform* parent);

    // Deferred to the end of the frame. The object and its children run OnDisable and OnDestroy then,
    // and every Ref to them reads null afterwards.
    void Destroy(GameObject* go);
    void Destroy(Component* c);
    // Runs queued destructions now (the frame's step 7); repeats while destruction queues more.
    void FlushDestroyed();
    void DestroyImmediate(GameObject* go);

    void MarkDontDestroyOnLoad(GameObject* go);
    // Destroys every root object not marked to survive (the first half of a scene load).
    void DestroyUnmarked();

    // Lookups, in tree order.
    GameObject* Find(std::string_view name) const;  // an active object by name
    GameObject* FindIncludingInactive(std::string_view name) const;
    template <class T>
    std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
        std::vector<T*> out;
        for (Transform* r : roots_) {
            auto part = r->gameObject().GetComponentsInChildren<T>(includeInactive);
            out.insert(out.end(), part.begin(), part.end());
        }
        return out;
    }
    template <class T>
    T* FindObjectOfType(bool includeInactive = false) const {
        for (Transform* r : roots_)
            if (T* t = r->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    std::vector<GameObject*> Roots() const;
    const std::vector<Transform*>& RootTransforms() const { return roots_; }
    std::vector<Transform*>& MutableRootTransforms() { return roots_; }
    size_t ObjectCount() const { return objects_.size(); }

    // Frame passes, called by Engine in the pinned order.
    void RunPendingStarts();
    void RunFixedUpdate();
    void RunUpdate();
    void RunLateUpdate();
    void BroadcastPause(bool paused);
    void BroadcastQuit();

    // While deferred, new objects wait to come to life until BringToLife (template building).
    void BeginDeferLife() { ++deferLife_; }
    void EndDeferLife() { --deferLife_; }
    bool lifeDeferred() const { return deferLife_ > 0; }
    // Awake + OnEnable for every object of the subtree that is active and has not come to life.
    void BringToLife(GameObject& root);

    Engine& engine() const { return engine_; }

  private:
    friend class GameObject;
    friend class Component;
    friend class Transform;
    friend class TemplateInstantiator;
    void Attach(GameObject& go, Transform* parent);
    void OnReparented(GameObject& go, bool wasRoot, bool wasActive);
    void ActivationChanged(GameObject& go, bool wasActive);
    void RecomputeActive(GameObject& go, bool parentActive, std::vector<GameObject*>& changed);
    void AwakeComponent(Component& c);
    void EnableComponent(Component& c);
    void DisableComponent(Component& c);
    void Unlist(Component& c);
    void DestroyComponentNow(Component& c);
    void CollectSubtree(GameObject& go, std::vector<GameObject*>& out) const;
    template <class Fn>
    void RunPass(std::vector<Component*>& list, Fn&& fn);

    Engine& engine_;
    std::unordered_map<GameObject*, std::unique_ptr<GameObject>> objects_;
    std::vector<Transform*> roots_;
    std::vector<Component*> fixedList_, updateList_, lateList_;
    size_t nulledEntries_ = 0;
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<GameObject>> destroyQueue_;
    std::vector<Ref<Component>> componentDestroyQueue_;
    int deferLife_ = 0;
};

}  // namespace engine
