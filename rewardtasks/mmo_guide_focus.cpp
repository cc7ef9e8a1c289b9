/*
 * Shifts this part by the distance between its own centre and the target's, on enabling and again
 * on every LateUpdate.
 */
#include "rewardtasks/mmo_guide_focus.h"

#include "engine/scene/game_object.h"
#include "rewardtasks/mmo_field_check.h"

namespace rewardtasks {
namespace {

// Corners 0 and 2 are opposite, so their midpoint is the centre wherever the pivot lies.
engine::vec3 WorldCentre(const engine::RectTransform& rect) {
    const auto corners = rect.GetWorldCorners();
    return (corners[0] + corners[2]) * 0.5f;
}

}  // namespace

void MMOGuideFocus::Awake() {
    CheckFields(*this, kClassName, {{"mRctTarget", mRctTarget.alive()}});
}

void MMOGuideFocus::OnEnable() {
    Follow();
}

void MMOGuideFocus::LateUpdate() {
    Follow();
}

void MMOGuideFocus::Follow() {
    engine::RectTransform* target = mRctTarget.get();
    auto* own = GetComponent<engine::RectTransform>();
    if (!target || !own) return;
    engine::RectTransform* parent = own->parentRect();
    const engine::vec3 want = WorldCentre(*target) + engine::vec3(mOffset, 0);
    const engine::vec3 have = WorldCentre(*own);
    engine::vec2 shift(want - have);
    // The anchored position is in the parent's units, so the shift is too: under a parent scaled
    // by 2, a world shift of 10 becomes 5. Subtracting two converted points cancels the parent's
    // own position.
    if (parent)
        shift = engine::vec2(parent->InverseTransformPoint(want) - parent->InverseTransformPoint(have));
    if (glm::length(shift) < 0.01f) return;
    own->SetAnchoredPosition(own->anchoredPosition() + shift);
}

}  // namespace rewardtasks
