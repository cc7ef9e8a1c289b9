/*
 * Turns anchors, pivot, anchored position and size delta into a size and a local position. Setters
 * store their values and call Apply, which reads the parent's `size_` and then recurses into the
 * children, so a parent is settled before its children read it. Moves made straight to the local
 * position are found by comparing it with `lastLocal_` and folded into the anchored position.
 * Changes bump the UI version, and those that can affect layout mark a rebuild.
 */
#include "engine/ui/rect_transform.h"

#include "engine/scene/game_object.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_version.h"

namespace engine {

// Null at the root and under a plain Transform; callers then take the parent's size as zero, so
// anchors add nothing.
RectTransform* RectTransform::parentRect() const {
    return dynamic_cast<RectTransform*>(parent());
}

// The own pivot picks a point between the two anchors. With a parent 200 wide, parent pivot 0.5,
// anchors 0.25 to 0.75 and own pivot 0, x is -100 + 200 * 0.25 = -50.
vec2 RectTransform::AnchorReference() const {
    RectTransform* p = parentRect();
    if (!p) return vec2(0);
    vec2 ps = p->size_;
    vec2 ref = anchorMin_ + (anchorMax_ - anchorMin_) * pivot_;
    return -p->pivot_ * ps + ps * ref;
}

// Const, with mutable fields, so getters can catch up too. If `lastLocal_.x` is 10 and the local x
// is now 15, the anchored x grows by 5.
void RectTransform::SyncFromLocal() const {
    vec3 lp = localPosition();
    vec2 now(lp.x, lp.y);
    if (now != lastLocal_) {
        anchoredPosition_ += now - lastLocal_;
        lastLocal_ = now;
    }
}

vec2 RectTransform::anchoredPosition() const {
    SyncFromLocal();
    return anchoredPosition_;
}

void RectTransform::Apply(bool forceChildren) {
    // Must come first: a direct move not yet folded in would be undone by the position written
    // below.
    SyncFromLocal();
    RectTransform* p = parentRect();
    vec2 span = p ? p->size_ * (anchorMax_ - anchorMin_) : vec2(0);
    vec2 newSize = span + sizeDelta_;
    bool sizeChanged = newSize != size_;
    size_ = newSize;
    vec2 lp2 = AnchorReference() + anchoredPosition_;
    vec3 lp = localPosition();
    // While this is set OnTransformChanged skips its sync; `lastLocal_` is still old here, so a
    // sync would add this move to the anchored position a second time.
    applying_ = true;
    if (lp.x != lp2.x || lp.y != lp2.y) SetLocalPosition({lp2.x, lp2.y, lp.z});
    applying_ = false;
    lastLocal_ = lp2;
    UiVersion::Bump();
    // Children depend on this size and pivot, not on where the node stands, so a plain move stops
    // here.
    if (sizeChanged || forceChildren) {
        ApplyChildren();
        LayoutRebuilder::MarkLayoutForRebuild(*this);
    }
}

void RectTransform::ApplyChildren() {
    for (Transform* c : children())
        if (auto* rc = dynamic_cast<RectTransform*>(c)) rc->Apply(true);
}

void RectTransform::SetAnchorMin(vec2 v) {
    if (v == anchorMin_) return;
    anchorMin_ = v;
    Apply(true);
}

void RectTransform::SetAnchorMax(vec2 v) {
    if (v == anchorMax_) return;
    anchorMax_ = v;
    Apply(true);
}

// Sets both anchors before one Apply, so children never see a half-changed pair.
void RectTransform::SetAnchors(vec2 min, vec2 max) {
    if (min == anchorMin_ && max == anchorMax_) return;
    anchorMin_ = min;
    anchorMax_ = max;
    Apply(true);
}

void RectTransform::SetPivot(vec2 v) {
    if (v == pivot_) return;
    pivot_ = v;
    Apply(true);
}

void RectTransform::SetAnchoredPosition(vec2 v) {
    // Takes in pending direct moves before the comparison, which would otherwise test against a
    // stale value.
    SyncFromLocal();
    if (v == anchoredPosition_) return;
    anchoredPosition_ = v;
    Apply();
}

void RectTransform::SetSizeDelta(vec2 v) {
    if (v == sizeDelta_) return;
    sizeDelta_ = v;
    Apply();
}

vec2 RectTransform::offsetMin() const {
    return anchoredPosition() - sizeDelta_ * pivot_;
}
vec2 RectTransform::offsetMax() const {
    return anchoredPosition() + sizeDelta_ * (vec2(1) - pivot_);
}

// Moves the lower-left corner and leaves offsetMax alone. With anchored 10, size delta 100 and
// pivot 0.5 the offsets are -40 and 60; setting -20 gives size delta 80 and anchored 20, so
// offsets -20 and 60.
void RectTransform::SetOffsetMin(vec2 v) {
    vec2 offset = v - offsetMin();
    sizeDelta_ -= offset;
    SyncFromLocal();
    anchoredPosition_ += offset * (vec2(1) - pivot_);
    Apply();
}

void RectTransform::SetOffsetMax(vec2 v) {
    vec2 offset = v - offsetMax();
    sizeDelta_ += offset;
    SyncFromLocal();
    anchoredPosition_ += offset * pivot_;
    Apply();
}

UiRect RectTransform::rect() const {
    return {-pivot_.x * size_.x, -pivot_.y * size_.y, size_.x, size_.y};
}

std::array<vec3, 4> RectTransform::GetLocalCorners() const {
    UiRect r = rect();
    return {vec3(r.x, r.y, 0), vec3(r.x, r.y + r.height, 0), vec3(r.x + r.width, r.y + r.height, 0),
            vec3(r.x + r.width, r.y, 0)};
}

std::array<vec3, 4> RectTransform::GetWorldCorners() const {
    glm::mat4 m = localToWorld();
    auto c = GetLocalCorners();
    for (auto& p : c) p = vec3(m * vec4(p, 1));
    return c;
}

// Solves Apply's size formula for the size delta: in a parent 400 wide with anchors 0 to 1, a size
// of 300 needs a delta of -100.
void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float size) {
    int i = static_cast<int>(axis);
    RectTransform* p = parentRect();
    float parentSize = p ? p->size_[i] : 0;
    vec2 sd = sizeDelta_;
    sd[i] = size - parentSize * (anchorMax_[i] - anchorMin_[i]);
    SetSizeDelta(sd);
}

// Pins both anchors of the axis to one edge, so the size no longer follows the parent. For the
// right edge with inset 10, size 100 and pivot 0.5 the anchored x is -10 - 50 = -60.
void RectTransform::SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size) {
    int axis = (edge == Edge::Top || edge == Edge::Bottom) ? 1 : 0;
    bool end = edge == Edge::Top || edge == Edge::Right;
    float a = end ? 1.0f : 0.0f;
    SyncFromLocal();
    anchorMin_[axis] = a;
    anchorMax_[axis] = a;
    sizeDelta_[axis] = size;
    anchoredPosition_[axis] = end ? -inset - size * (1 - pivot_[axis]) : inset + size * pivot_[axis];
    Apply(true);
}

void RectTransform::CopyPlacementFrom(const Transform& source, bool worldPositionStays) {
    auto* src = dynamic_cast<const RectTransform*>(&source);
    if (!src) {
        Transform::CopyPlacementFrom(source, worldPositionStays);
        return;
    }
    SyncFromLocal();
    anchorMin_ = src->anchorMin_;
    anchorMax_ = src->anchorMax_;
    pivot_ = src->pivot_;
    sizeDelta_ = src->sizeDelta_;
    if (worldPositionStays || !parent()) {
        // Apply goes before SetPosition because it places the node from its old anchored position;
        // the world move after it is then folded in by the sync.
        Apply(true);
        SetPosition(source.position());
        SetRotation(source.rotation());
    } else {
        anchoredPosition_ = src->anchoredPosition();
        SetLocalRotation(source.localRotation());
        Apply(true);
    }
    SetLocalScale(source.localScale());
}

void RectTransform::OnParentChanged(Transform* oldParent, bool worldPositionStays) {
    if (worldPositionStays) {
        vec3 lp = localPosition();
        // Taken as the new baseline, so the change of parent is not mistaken for a move.
        lastLocal_ = vec2(lp.x, lp.y);
        RectTransform* p = parentRect();
        vec2 span = p ? p->size_ * (anchorMax_ - anchorMin_) : vec2(0);
        size_ = span + sizeDelta_;
        // Solved backwards from the kept position, so the Apply below arrives at the same place.
        anchoredPosition_ = lastLocal_ - AnchorReference();
    } else {
        // The Transform kept the local position, so the anchored position stands as it was.
        vec3 lp = localPosition();
        lastLocal_ = vec2(lp.x, lp.y);
    }
    Apply(true);
    if (auto* old = dynamic_cast<RectTransform*>(oldParent)) LayoutRebuilder::MarkLayoutForRebuild(*old);
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnTransformChanged() {
    if (!applying_) SyncFromLocal();
    UiVersion::Bump();
}

void RectTransform::OnChildrenChanged() {
    UiVersion::Bump();
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnEnable() {
    Apply(true);
    LayoutRebuilder::MarkLayoutForRebuild(*this);
}

void RectTransform::OnDisable() {
    // The parent is marked rather than this node, since its layout has one participant fewer.
    UiVersion::Bump();
    if (RectTransform* p = parentRect()) LayoutRebuilder::MarkLayoutForRebuild(*p);
}

}  // namespace engine
