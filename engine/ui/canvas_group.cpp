/*
 * Stores the fade and gating state of a subtree, bumps the UI version when it is set, and checks
 * the groups from an object up to the root for interaction.
 */
#include "engine/ui/canvas_group.h"

#include "engine/core/math.h"
#include "engine/scene/game_object.h"
#include "engine/ui/ui_version.h"

namespace engine {

void CanvasGroup::SetAlpha(float a) {
    a = math::Clamp01(a);
    // Compared after clamping, so setting 1.5 on a group already at 1 bumps nothing.
    if (a == alpha_) return;
    alpha_ = a;
    UiVersion::Bump();
}

void CanvasGroup::SetInteractable(bool v) {
    interactable_ = v;
    UiVersion::Bump();
}

void CanvasGroup::SetBlocksRaycasts(bool v) {
    blocksRaycasts_ = v;
    UiVersion::Bump();
}

void CanvasGroup::OnEnable() {
    UiVersion::Bump();
}
void CanvasGroup::OnDisable() {
    UiVersion::Bump();
}

bool CanvasGroup::AllowsInteraction(const Transform& t) {
    for (const Transform* p = &t; p; p = p->parent())
        for (Component* c : p->gameObject().components())
            if (auto* g = dynamic_cast<CanvasGroup*>(c); g && g->isActiveAndEnabled() && !g->interactable_)
                return false;
    return true;
}

}  // namespace engine
