/*
 * Keeps local pose values as the stored truth and derives world values from them through the
 * parent chain. Setters write local fields, then call Changed, which stamps a new version and
 * fires the hook. World readers compare the highest version along the chain with the one their
 * cache was made at, and recompute only on a mismatch. Hierarchy edits keep the parent pointer and
 * the parent's child list in step, and report the result to the scene and the hooks.
 */
#include "engine/scene/transform.h"

#include <algorithm>
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/scene/scene.h"

namespace engine {

namespace {
// One counter serves all transforms, so a new stamp exceeds every earlier one and shows in the
// maximum taken by version(). If a parent at 5 moves above a child at 9, it gets at least 10; a
// counter of its own would give 6, hidden by the 9.
uint64_t gVersionCounter = 1;
}

Transform::~Transform() = default;

void Transform::Changed() {
    Moved();
    OnTransformChanged();
}

void Transform::Moved() {
    version_ = ++gVersionCounter;
}

void Transform::CopyPlacementFrom(const Transform& source, bool worldPositionStays) {
    // Without a parent here, the source's world pose is used even when local values were asked
    // for: a source at local (1,0,0) under a parent at (10,0,0) yields a root at (11,0,0). Scale
    // is copied as the local value either way.
    if (worldPositionStays || !parent_) {
        SetPosition(source.position());
        SetRotation(source.rotation());
    } else {
        SetLocalPosition(source.localPosition());
        SetLocalRotation(source.localRotation());
    }
    SetLocalScale(source.localScale());
}

uint64_t Transform::version() const {
    uint64_t v = version_;
    for (Transform* p = parent_; p; p = p->parent_) v = std::max(v, p->version_);
    return v;
}

glm::mat4 Transform::localToWorld() const {
    const uint64_t v = version();
    if (v != localToWorldVersion_) {
        glm::mat4 m = glm::translate(glm::mat4(1), localPosition_) * glm::mat4_cast(localRotation_) *
                      glm::scale(glm::mat4(1), localScale_);
        // The parent call checks its own cache in turn, so a moved ancestor refreshes each matrix
        // between it and this one.
        localToWorld_ = parent_ ? parent_->localToWorld() * m : m;
        localToWorldVersion_ = v;
    }
    return localToWorld_;
}

glm::mat4 Transform::worldToLocal() const {
    return glm::inverse(localToWorld());
}

vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    // The parent's matrix is enough, because a transform's own rotation and scale do not move its
    // origin.
    return vec3(parent_->localToWorld() * vec4(localPosition_, 1));
}

void Transform::SetPosition(const vec3& p) {
    localPosition_ = parent_ ? vec3(parent_->worldToLocal() * vec4(p, 1)) : p;
    Changed();
}

quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    const uint64_t v = version();
    if (v != rotationVersion_) {
        rotation_ = parent_->rotation() * localRotation_;
        rotationVersion_ = v;
    }
    return rotation_;
}

void Transform::SetRotation(const quat& q) {
    // Solves parent * local = q for local. Normalizing stops rounding drift from building up over
    // repeated sets.
    localRotation_ = glm::normalize(parent_ ? glm::inverse(parent_->rotation()) * q : q);
    Changed();
}

vec3 Transform::lossyScale() const {
    vec3 s = localScale_;
    for (Transform* t = parent_; t; t = t->parent_) s *= t->localScale_;
    return s;
}

void Transform::LookAt(const vec3& worldPoint, const vec3& up) {
    vec3 d = worldPoint - position();
    // A target at the transform's own position gives no direction, so the rotation stays as it is.
    if (glm::length(d) < 1e-6f) return;
    SetRotation(math::LookRotation(d, up));
}

void Transform::Rotate(const vec3& eulerDegrees, bool worldSpace) {
    quat r = math::Euler(eulerDegrees);
    if (worldSpace)
        SetRotation(r * rotation());
    else
        SetLocalRotation(localRotation_ * r);
}

void Transform::Translate(const vec3& delta, bool worldSpace) {
    // A local delta is turned by the rotation but not scaled: after a 90 degree turn about Y,
    // (0,0,1) moves one unit along world X.
    SetPosition(position() + (worldSpace ? delta : rotation() * delta));
}

vec3 Transform::TransformPoint(const vec3& p) const {
    return vec3(localToWorld() * vec4(p, 1));
}
vec3 Transform::InverseTransformPoint(const vec3& p) const {
    return vec3(worldToLocal() * vec4(p, 1));
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    Transform* old = parent_;
    parent_ = nullptr;
    // Moved rather than Changed, so OnTransformChanged does not fire halfway through SetParent,
    // which calls Changed once the new parent is set.
    Moved();
    old->OnChildrenChanged();
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return;
    // IsChildOf is true for the transform itself, so this also refuses self-parenting. A cycle
    // would make the parent walks endless.
    if (parent && parent->IsChildOf(*this)) {
        Log::Error("SetParent: ", gameObject().name(), " cannot become a child of its own descendant");
        return;
    }
    // World values and active state depend on the old parent, so they must be read before
    // detaching.
    vec3 wp = position();
    quat wr = rotation();
    vec3 ws = lossyScale();
    bool wasActive = gameObject().activeInHierarchy();
    bool wasRoot = parent_ == nullptr;
    Transform* oldParent = parent_;
    DetachFromParent();
    parent_ = parent;
    if (parent) {
        parent->children_.push_back(this);
        parent->OnChildrenChanged();
    }
    if (worldPositionStays) {
        localPosition_ = parent ? vec3(parent->worldToLocal() * vec4(wp, 1)) : wp;
        localRotation_ = glm::normalize(parent ? glm::inverse(parent->rotation()) * wr : wr);
        vec3 ps = parent ? parent->lossyScale() : vec3(1);
        // Divides per axis: world scale 6 under a parent scale of 2 gives local 3. A zero parent
        // axis gives 0 instead of a division by zero.
        localScale_ =
            vec3(ps.x != 0 ? ws.x / ps.x : 0, ps.y != 0 ? ws.y / ps.y : 0, ps.z != 0 ? ws.z / ps.z : 0);
    }
    Changed();
    gameObject().scene().OnReparented(gameObject(), wasRoot, wasActive);
    OnParentChanged(oldParent, worldPositionStays);
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_) t = t->parent_;
    return t;
}

Transform* Transform::GetChild(int index) const {
    if (index < 0 || index >= childCount()) {
        Log::Error("GetChild: index ", index, " out of range on ", gameObject().name(), " (", childCount(),
                   " children)");
        return nullptr;
    }
    return children_[static_cast<size_t>(index)];
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* t = this;
    while (!path.empty()) {
        size_t slash = path.find('/');
        std::string_view part = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        // Empty parts are skipped, so a leading '/' does not jump to the root and an empty path
        // returns this transform. "a/../b" finds the child b, provided a exists; among equal names
        // the first child wins.
        if (part.empty() || part == ".") continue;
        if (part == "..") {
            if (!t->parent_) return nullptr;
            t = t->parent_;
            continue;
        }
        const Transform* next = nullptr;
        for (Transform* c : t->children_)
            if (c->gameObject().name() == part) {
                next = c;
                break;
            }
        if (!next) return nullptr;
        t = next;
    }
    return const_cast<Transform*>(t);
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

int Transform::GetSiblingIndex() const {
    const auto& list = parent_ ? parent_->children_ : gameObject().scene().RootTransforms();
    auto it = std::find(list.begin(), list.end(), this);
    return it == list.end() ? 0 : static_cast<int>(it - list.begin());
}

void Transform::SetSiblingIndex(int index) {
    auto& list = parent_ ? parent_->children_ : gameObject().scene().MutableRootTransforms();
    auto it = std::find(list.begin(), list.end(), this);
    if (it == list.end()) return;
    list.erase(it);
    // Clamped after the erase, so the index counts places without this transform: moving A to 2 in
    // A, B, C gives B, C, A. SetAsLastSibling relies on this clamp for its huge index.
    index = std::clamp(index, 0, static_cast<int>(list.size()));
    list.insert(list.begin() + index, this);
    Changed();
    if (parent_) parent_->OnChildrenChanged();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(1 << 30);
}

}  // namespace engine
