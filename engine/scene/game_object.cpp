/*
 * Owns a node's components and passes changes of its active state on to the scene. Attach is the
 * way in for components: it sets their back pointer, keeps the transform at the front and wakes
 * other newcomers if the object is live. transform_ is a plain pointer into components_, so walks
 * to parents and children need the transform attached first.
 */
#include "engine/scene/game_object.h"

#include "engine/core/log.h"
#include "engine/scene/scene.h"

namespace engine {

GameObject::GameObject(Scene& scene, std::string name) : scene_(&scene), name_(std::move(name)) {}

GameObject::~GameObject() {
    // Components die before the object so that their Refs are released first.
    while (!components_.empty()) components_.pop_back();
}

void GameObject::SetLayer(int layer) {
    if (layer < 0 || layer > 31) {
        Log::Error("SetLayer: layer ", layer, " out of range on ", name_);
        return;
    }
    layer_ = layer;
}

void GameObject::SetLayerRecursively(int layer) {
    SetLayer(layer);
    for (Transform* c : transform_->children()) c->gameObject().SetLayerRecursively(layer);
}

void GameObject::SetActive(bool active) {
    if (activeSelf_ == active) return;
    // The scene is handed the earlier hierarchy state, since activeInHierarchy_ is not updated
    // here.
    bool wasActive = activeInHierarchy_;
    activeSelf_ = active;
    scene_->ActivationChanged(*this, wasActive);
}

Component* GameObject::AddComponent(std::unique_ptr<Component> c, uint8_t hooks) {
    Component* raw = c.get();
    Attach(std::move(c), hooks);
    return raw;
}

void GameObject::Attach(std::unique_ptr<Component> c, uint8_t hooks) {
    c->gameObject_ = this;
    c->hooks_ = hooks;
    Component* raw = c.get();
    if (auto* t = dynamic_cast<Transform*>(raw)) {
        if (transform_) {
            Log::Error("AddComponent: ", name_, " already has a transform");
            return;
        }
        transform_ = t;
        components_.insert(components_.begin(), std::move(c));
        return;
    }
    // Stored before it wakes, so a GetComponent from its Awake already finds it.
    components_.push_back(std::move(c));
    if (activeInHierarchy_ && !scene_->lifeDeferred()) scene_->AwakeComponent(*raw);
}

// Returns a snapshot, so a caller's loop is not disturbed when components are added meanwhile.
std::vector<Component*> GameObject::components() const {
    std::vector<Component*> out;
    out.reserve(components_.size());
    for (const auto& c : components_) out.push_back(c.get());
    return out;
}

GameObject* GameObject::parentObject() const {
    Transform* p = transform_->parent();
    return p ? &p->gameObject() : nullptr;
}

}  // namespace engine
