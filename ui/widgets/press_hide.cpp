/*
 * Polls the pointer router for a press anywhere, not just on this object; without a router nothing
 * happens.
 */
#include "ui/widgets/press_hide.h"

#include "engine/input/pointer_router.h"
#include "engine/scene/game_object.h"

namespace ui {

void PressHide::Update() {
    engine::PointerRouter* router = engine::PointerRouter::Current();
    if (router && router->pointerWentDown()) gameObject().SetActive(false);
}

}  // namespace ui
