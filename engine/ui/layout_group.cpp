#include "engine/ui/layout_group.h"

#include "engine/core/shown_value.h"
#include "engine/scene/game_object.h"
#include "engine/ui/layout_rebuilder.h"

namespace engine {

Status FieldTraits<RectOffset>::Parse(const nlohmann::json& j, RectOffset& out, FieldContext& ctx) {
    int* f[4] = {&out.left, &out.right, &out.top, &out.bottom};
    if (j.is_array()) {
        if (j.size() != 4) return Status::Error("expected [left, right, top, bottom]");
        for (size_t i = 0; i < 4; ++i)
            if (Status s = FieldTraits<int>::Parse(j[i], *f[i], ctx); !s) return s;
        return Status::Ok();
    }
    if (!j.is_object()) return Status::Error("expected [left, right, top, bottom]");
    const char* names[4] = {"left", "right", "top", "bottom"};
    for (const auto& [k, v] : j.items()) {
        int i = 0;
        while (i < 4 && k != names[i]) ++i;
        if (i == 4) return Status::Error("unknown padding side '" + ShownValue::Of(k) + "'");
        if (Status s = FieldTraits<int>::Parse(v, *f[i], ctx); !s) return s;
    }
    return Status::Ok();
}

RectTransform* LayoutGroup::rectTransform() const {
    return dynamic_cast<RectTransform*>(&transform());
}

void LayoutGroup::SetPadding(RectOffset p) {
    if (p == padding_) return;
    padding_ = p;
    SetDirty();
}

void LayoutGroup::SetChildAlignment(TextAnchor a) {
    if (a == childAlignment_) return;
    childAlignment_ = a;
    SetDirty();
}

void LayoutGroup::OnEnable() {
    SetDirty();
}
void LayoutGroup::OnDisable() {
    if (RectTransform* r = rectTransform()) {
        if (RectTransform* p = r->parentRect()) LayoutRebuilder::MarkLayoutForRebuild(*p);
    }
}

void LayoutGroup::SetDirty() {
    if (RectTransform* r = rectTransform()) LayoutRebuilder::MarkLayoutForRebuild(*r);
}

void LayoutGroup::CalculateLayoutInputHorizontal() {
    rectChildren_.clear();
    RectTransform* self = rectTransform();
    if (!self) return;
    for (Transform* c : self->children()) {
        auto* rc = dynamic_cast<RectTransform*>(c);
        if (rc && rc->gameObject().activeInHierarchy()) rectChildren_.push_back(rc);
    }
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    totalMin_[axis] = min;
    totalPreferred_[axis] = preferred;
    totalFlexible_[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    return axis == 0 ? AnchorFractionX(childAlignment_) : AnchorFractionFromTop(childAlignment_);
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding +
                     static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    RectTransform* self = rectTransform();
    float available = self ? self->size()[axis] : 0;
    float surplus = available - required;
    return static_cast<float>(axis == 0 ? padding_.left : padding_.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) const {
    if (size < 0) size = child.size()[axis];
    child.SetInsetAndSizeFromParentEdge(axis == 0 ? RectTransform::Edge::Left : RectTransform::Edge::Top, pos,
                                        size);
}

}  // namespace engine
