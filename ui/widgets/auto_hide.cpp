/*
 * Notes the real time at each switch-on and compares against it every frame, so a node switched
 * off here gets a full HideTime when next enabled.
 */
#include "ui/widgets/auto_hide.h"

#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace ui {

void AutoHide::OnEnable() {
    shownAt_ = engine::Time::realtimeSinceStartup();
}

void AutoHide::Update() {
    if (engine::Time::realtimeSinceStartup() - shownAt_ < HideTime) return;
    if (!NeedDestroy) {
        gameObject().SetActive(false);
        return;
    }
    if (!gameObject().destroyed()) engine::Destroy(&gameObject());
}

}  // namespace ui
