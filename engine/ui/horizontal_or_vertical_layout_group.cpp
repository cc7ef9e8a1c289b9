/*
 * Lays children out in a single row or column, with one code path for both directions.
 * CalcAlongAxis adds up the children's sizes and stores the totals for an axis;
 * SetChildrenAlongAxis later compares those totals with the real size and hands out the
 * difference. The totals of an axis must therefore be calculated before its children are placed.
 * Both take child sizes from GetChildSizes, so measuring and placing follow the same rules.
 */
#include "engine/ui/horizontal_or_vertical_layout_group.h"

#include <algorithm>

#include "engine/core/math.h"
#include "engine/ui/layout_utility.h"

namespace engine {

void HorizontalOrVerticalLayoutGroup::SetSpacing(float s) {
    if (s == spacing_) return;
    spacing_ = s;
    SetDirty();
}

void HorizontalOrVerticalLayoutGroup::GetChildSizes(RectTransform& child, int axis, bool control, bool expand,
                                                    float& min, float& pref, float& flex) const {
    // An uncontrolled child counts with its current size as both minimum and preferred, so it
    // cannot shrink. Expansion raises the flexible share to at least 1, even for such a child: its
    // slot grows though its size does not.
    if (!control) {
        min = child.size()[axis];
        pref = min;
        flex = 0;
    } else {
        min = LayoutUtility::GetMinSize(child, axis);
        pref = LayoutUtility::GetPreferredSize(child, axis);
        flex = LayoutUtility::GetFlexibleSize(child, axis);
    }
    if (expand) flex = std::max(flex, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalcAlongAxis(int axis, bool isVertical) {
    float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float totalMin = padding, totalPref = padding, totalFlex = 0;
    // True when the axis runs across the line of children: the width of a column or the height of
    // a row. There the largest child decides; along the line, sizes add up.
    bool alongOther = isVertical ^ (axis == 1);
    for (RectTransform* child : rectChildren_) {
        float min, pref, flex;
        GetChildSizes(*child, axis, control, expand, min, pref, flex);
        if (alongOther) {
            totalMin = std::max(min + padding, totalMin);
            totalPref = std::max(pref + padding, totalPref);
            totalFlex = std::max(flex, totalFlex);
        } else {
            totalMin += min + spacing_;
            totalPref += pref + spacing_;
            totalFlex += flex;
        }
    }
    if (!alongOther && !rectChildren_.empty()) {
        // The loop added a spacing after each child, so the last is removed. Three children of 50
        // with spacing 10 and padding 20 give 20 + 180 - 10 = 190.
        totalMin -= spacing_;
        totalPref -= spacing_;
    }
    totalPref = std::max(totalMin, totalPref);
    SetLayoutInputForAxis(totalMin, totalPref, totalFlex, axis);
}

void HorizontalOrVerticalLayoutGroup::SetChildrenAlongAxis(int axis, bool isVertical) {
    RectTransform* self = rectTransform();
    if (!self) return;
    float size = self->size()[axis];
    bool control = axis == 0 ? childControlWidth : childControlHeight;
    bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    float alignment = GetAlignmentOnAxis(axis);
    bool alongOther = isVertical ^ (axis == 1);
    float padding = static_cast<float>(axis == 0 ? padding_.horizontal() : padding_.vertical());
    if (alongOther) {
        float inner = size - padding;
        for (RectTransform* child : rectChildren_) {
            float min, pref, flex;
            GetChildSizes(*child, axis, control, expand, min, pref, flex);
            // A flexible child fills the inner space, another stops at its preferred size, and
            // neither goes below its minimum. With 200 inside, minimum 50 and preferred 120, the
            // result is 200 if flexible and 120 if not.
            float required = std::clamp(inner, min, std::max(min, flex > 0 ? size : pref));
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float offsetInCell = (required - child->size()[axis]) * alignment;
                SetChildAlongAxis(*child, axis, start + offsetInCell);
            }
        }
        return;
    }
    float pos = static_cast<float>(axis == 0 ? padding_.left : padding_.top);
    float flexMultiplier = 0;
    float surplus = size - totalPreferred_[axis];
    if (surplus > 0) {
        // Spare space with no flexible child shifts the whole run by the alignment. Otherwise it
        // is split by flexible share: 400 available, 300 preferred and a total share of 2 give 50
        // for each unit.
        if (totalFlexible_[axis] == 0)
            pos = GetStartOffset(axis, totalPreferred_[axis] - padding);
        else if (totalFlexible_[axis] > 0)
            flexMultiplier = surplus / totalFlexible_[axis];
    }
    float minMaxLerp = 0;
    // Below the preferred total, all children move from preferred towards minimum by the same
    // fraction: minimum 100, preferred 300 and size 200 give 0.5. The test avoids dividing by zero
    // when the totals are equal.
    if (totalMin_[axis] != totalPreferred_[axis])
        minMaxLerp = math::Clamp01((size - totalMin_[axis]) / (totalPreferred_[axis] - totalMin_[axis]));
    for (RectTransform* child : rectChildren_) {
        float min, pref, flex;
        GetChildSizes(*child, axis, control, expand, min, pref, flex);
        float childSize = min + (pref - min) * minMaxLerp + flex * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // The slot may be larger than a child that keeps its own size, so the child is aligned
            // inside it; the next position still advances by the whole slot.
            float offsetInCell = (childSize - child->size()[axis]) * alignment;
            SetChildAlongAxis(*child, axis, pos + offsetInCell);
        }
        pos += childSize + spacing_;
    }
}

}  // namespace engine
