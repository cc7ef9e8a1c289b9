#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace engine {

class Scene;
struct TemplateNode;
class Template;

// A node of the scene: name, active flag, layer, a Transform (always the first component) and
// components. Made by Scene::CreateObject or by instantiating a template.
class GameObject : public Object {
  public:
    ~GameObject() override;

    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    int layer() const { return layer_; }
    void SetLayer(int layer);
    // Layer for this object and all of its descendants.
    void SetLayerRecursively(int layer);
    bool activeSelf() const { return activeSelf_; }
    bool activeInHierarchy() const { return activeInHierarchy_; }
    void SetActive(bool active);
    Transform& transform() const { return *transform_; }
    Scene& scene() const { return *scene_; }
    bool destroyed() const { return pendingDestroy_; }
    bool dontDestroyOnLoad() const { return dontDestroyOnLoad_; }

    // Adds at run time; on a live object the component's Awake and OnEnable run inside the call.
    template <class T>
    T* AddComponent() {
        auto c = std::make_unique<T>();
        T* raw = c.get();
        Attach(std::move(c), Component::HooksOf<T>());
        return raw;
    }
    // For factories that know the hooks already.
    Component* AddComponent(std::unique_ptr<Component> c, uint8_t hooks);

    template <class T>
    T* GetComponent() const {
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponents() const {
        std::vector<T*> out;
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        return out;
    }
    template <class T>
    T* GetComponentInChildren(bool includeInactive = false) const {
        if (!includeInactive && !activeInHierarchy_) return nullptr;
        if (T* t = GetComponent<T>()) return t;
        for (Transform* child : transform_->children())
            if (T* t = child->gameObject().GetComponentInChildren<T>(includeInactive)) return t;
        return nullptr;
    }
    template <class T>
    std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
        std::vector<T*> out;
        CollectInChildren(out, includeInactive);
        return out;
    }
    template <class T>
    T* GetComponentInParent(bool includeInactive = false) const {
        for (const GameObject* g = this; g; g = g->parentObject()) {
            if (!includeInactive && !g->activeInHierarchy_) continue;
            if (T* t = g->GetComponent<T>()) return t;
        }
        return nullptr;
    }
    std::vector<Component*> components() const;
    GameObject* parentObject() const;

    // The template node this object was built from (for clones), if any.
    const TemplateNode* sourceNode() const { return sourceNode_; }
    const Template* sourceTemplate() const { return sourceTemplate_; }

  private:
    friend class Scene;
    friend class TemplateInstantiator;
    GameObject(Scene& scene, std::string name);
    void Attach(std::unique_ptr<Component> c, uint8_t hooks);
    template <class T>
    void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
        if (!includeInactive && !activeInHierarchy_) return;
        for (const auto& c : components_)
            if (T* t = dynamic_cast<T*>(c.get())) out.push_back(t);
        for (Transform* child : transform_->children())
            child->gameObject().CollectInChildren(out, includeInactive);
    }

    Scene* scene_;
    std::string name_;
    int layer_ = 0;
    bool activeSelf_ = true;
    bool activeInHierarchy_ = false;  // set once the object is placed in the scene
    bool awoken_ = false;             // has come to life
    bool pendingDestroy_ = false;
    bool dontDestroyOnLoad_ = false;
    Transform* transform_ = nullptr;
    std::vector<std::unique_ptr<Component>> components_;
    const TemplateNode* sourceNode_ = nullptr;
    const Template* sourceTemplate_ = nullptr;
    Ref<GameObject> scopeRoot_;  // root of the template instance whose paths this object's refs use
};

}  // namespace engine
