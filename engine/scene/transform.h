#pragma once
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace engine {

// Local pose (position, rotation, scale) under an ordered parent; world values are derived.
// Euler angles are degrees, applied Z, X, then Y.
class Transform : public Component {
  public:
    ~Transform() override;

    vec3 localPosition() const { return localPosition_; }
    void SetLocalPosition(const vec3& p) {
        localPosition_ = p;
        Changed();
    }
    quat localRotation() const { return localRotation_; }
    void SetLocalRotation(const quat& q) {
        localRotation_ = glm::normalize(q);
        Changed();
    }
    vec3 localEulerAngles() const { return math::EulerAngles(localRotation_); }
    void SetLocalEulerAngles(const vec3& e) { SetLocalRotation(math::Euler(e)); }
    vec3 localScale() const { return localScale_; }
    void SetLocalScale(const vec3& s) {
        localScale_ = s;
        Changed();
    }

    vec3 position() const;
    void SetPosition(const vec3& p);
    quat rotation() const;
    void SetRotation(const quat& q);
    vec3 eulerAngles() const { return math::EulerAngles(rotation()); }
    void SetEulerAngles(const vec3& e) { SetRotation(math::Euler(e)); }
    vec3 lossyScale() const;  // product of ancestor scales

    vec3 forward() const { return rotation() * vec3(0, 0, 1); }
    vec3 right() const { return rotation() * vec3(1, 0, 0); }
    vec3 up() const { return rotation() * vec3(0, 1, 0); }
    void SetForward(const vec3& f) { SetRotation(math::LookRotation(f)); }
    void LookAt(const vec3& worldPoint, const vec3& up = {0, 1, 0});
    void Rotate(const vec3& eulerDegrees, bool worldSpace = false);
    void Translate(const vec3& delta, bool worldSpace = false);

    glm::mat4 localToWorld() const;
    glm::mat4 worldToLocal() const;
    vec3 TransformPoint(const vec3& p) const;
    vec3 InverseTransformPoint(const vec3& p) const;
    vec3 TransformDirection(const vec3& d) const { return rotation() * d; }
    vec3 InverseTransformDirection(const vec3& d) const { return glm::inverse(rotation()) * d; }

    Transform* parent() const { return parent_; }
    // Keeps the world pose when `worldPositionStays`, else keeps the local values.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();
    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const;  // null (with an error) out of range
    const std::vector<Transform*>& children() const { return children_; }
    // A direct child by name, or a '/'-separated path of names.
    Transform* Find(std::string_view path) const;
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();

    // Bumped on every change of this transform or an ancestor's; a cheap dirty test for followers, and
    // what the cached world matrix and rotation are checked against.
    uint64_t version() const;

    // Placement of a clone made from `source`: its local values, or its world pose when
    // `worldPositionStays`. Special transforms copy their own placement too.
    virtual void CopyPlacementFrom(const Transform& source, bool worldPositionStays);

  protected:
    // After SetParent: the previous parent (may be null) and whether the world pose was kept.
    virtual void OnParentChanged(Transform* /*oldParent*/, bool /*worldPositionStays*/) {}
    // After any change of this transform's local values or sibling place.
    virtual void OnTransformChanged() {}
    // The list of direct children changed: added, removed or reordered.
    virtual void OnChildrenChanged() {}
    void Changed();

  private:
    static constexpr uint64_t kNoCache = ~uint64_t{0};  // never a version
    // A new version without the change hook, for direct writes of the local values or the parent.
    void Moved();
    friend class GameObject;
    friend class Scene;
    friend class TemplateInstantiator;
    void DetachFromParent();
    vec3 localPosition_{0};
    quat localRotation_{1, 0, 0, 0};
    vec3 localScale_{1};
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    uint64_t version_ = 0;
    // World values as of the version they were derived at (kNoCache before the first).
    mutable glm::mat4 localToWorld_{1};
    mutable uint64_t localToWorldVersion_ = kNoCache;
    mutable quat rotation_{1, 0, 0, 0};
    mutable uint64_t rotationVersion_ = kNoCache;
};

}  // namespace engine
