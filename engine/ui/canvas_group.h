#pragma once
#include "engine/scene/component.h"

namespace engine {

// Fades and gates a subtree: alpha multiplies down the tree through nested groups; a group that is not
// interactable makes every control below it non-interactable; one that does not block raycasts lets
// pointer hits pass through every graphic below it.
class CanvasGroup : public Component {
  public:
    float alpha() const { return alpha_; }
    void SetAlpha(float a);
    bool interactable() const { return interactable_; }
    void SetInteractable(bool v);
    bool blocksRaycasts() const { return blocksRaycasts_; }
    void SetBlocksRaycasts(bool v);
    void OnEnable() override;
    void OnDisable() override;

    // Whether every enabled group on `t` and above it allows interaction.
    static bool AllowsInteraction(const class Transform& t);

    float alpha_ = 1;
    bool interactable_ = true;
    bool blocksRaycasts_ = true;
};

}  // namespace engine
