/*
 * Allows interaction when the own flag, the component's active state and the canvas groups all
 * agree.
 */
#include "engine/ui/selectable.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas_group.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable_ && isActiveAndEnabled() && CanvasGroup::AllowsInteraction(transform());
}

}  // namespace engine
