#pragma once
#include <array>

#include "engine/core/math.h"
#include "engine/scene/transform.h"

namespace engine {

// An axis-aligned rectangle (x, y is the lower-left corner).
struct UiRect {
    float x = 0, y = 0, width = 0, height = 0;
    vec2 min() const { return {x, y}; }
    vec2 max() const { return {x + width, y + height}; }
    vec2 size() const { return {width, height}; }
    vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
    bool Contains(vec2 p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
    friend bool operator==(const UiRect&, const UiRect&) = default;
};

// Transform of a UI node: a rectangle placed in its parent's rectangle by anchors (fractions of the
// parent), a pivot (fraction of its own rectangle), the pivot's offset from the anchor point and the
// size beyond the anchors' span. The local position is kept in step: it is the pivot in the parent's
// space, so world matrices, world corners and world positions are the Transform's own.
//
// Writes to the local position through Transform (SetLocalPosition, SetPosition, tweens) move the
// anchored position by the same amount. Reparenting that resets world placement keeps the anchored
// values; reparenting that keeps it keeps the world pose and recomputes the anchored position.
class RectTransform : public Transform {
  public:
    enum class Axis { Horizontal = 0, Vertical = 1 };
    enum class Edge { Left, Right, Top, Bottom };

    vec2 anchorMin() const { return anchorMin_; }
    vec2 anchorMax() const { return anchorMax_; }
    vec2 pivot() const { return pivot_; }
    vec2 anchoredPosition() const;
    vec2 sizeDelta() const { return sizeDelta_; }
    void SetAnchorMin(vec2 v);
    void SetAnchorMax(vec2 v);
    void SetAnchors(vec2 min, vec2 max);
    void SetPivot(vec2 v);
    void SetAnchoredPosition(vec2 v);
    void SetSizeDelta(vec2 v);
    // Lower-left and upper-right corners relative to the anchors.
    vec2 offsetMin() const;
    vec2 offsetMax() const;
    void SetOffsetMin(vec2 v);
    void SetOffsetMax(vec2 v);

    // The rectangle in local space (origin at the pivot).
    UiRect rect() const;
    vec2 size() const { return size_; }
    // Corners in world space: bottom-left, top-left, top-right, bottom-right.
    std::array<vec3, 4> GetWorldCorners() const;
    std::array<vec3, 4> GetLocalCorners() const;
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    void SetInsetAndSizeFromParentEdge(Edge edge, float inset, float size);
    RectTransform* parentRect() const;

    void CopyPlacementFrom(const Transform& source, bool worldPositionStays) override;
    void OnEnable() override;
    void OnDisable() override;

  protected:
    void OnParentChanged(Transform* oldParent, bool worldPositionStays) override;
    void OnTransformChanged() override;
    void OnChildrenChanged() override;

  private:
    void SyncFromLocal() const;
    // Recomputes size and local position from the parent; children follow when the size or pivot moved.
    void Apply(bool forceChildren = false);
    void ApplyChildren();
    vec2 AnchorReference() const;  // the anchor point in the parent's local space

    vec2 anchorMin_{0.5f}, anchorMax_{0.5f}, pivot_{0.5f};
    mutable vec2 anchoredPosition_{0};
    vec2 sizeDelta_{100};
    vec2 size_{100};
    mutable vec2 lastLocal_{0};
    bool applying_ = false;
};

}  // namespace engine
