/*
 * Gives an object's canvas its own sorting order: with Depth 2, a call of SetDepth(10) yields
 * order 12.
 */
#include "game/render_sorting.h"

#include "engine/scene/game_object.h"
#include "engine/ui/canvas.h"

namespace game {

void RenderSorting::SetDepth(int mainSorting) {
    engine::Canvas* canvas = GetComponent<engine::Canvas>();
    if (!canvas) canvas = gameObject().AddComponent<engine::Canvas>();
    canvas->SetOverrideSorting(true);
    canvas->SetSortingOrder(mainSorting + Depth);
}

}  // namespace game
