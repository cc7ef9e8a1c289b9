/*
 * Cancels the root canvas's scale in each update; scales of nodes in between are not compensated.
 */
#include "ui/widgets/scale_adjuster.h"

#include "engine/core/log.h"
#include "engine/scene/transform.h"
#include "ui/screens/ui_manager.h"

namespace ui {

void ScaleAdjuster::Update() {
    engine::Transform* root = UIManager::Instance().UIRoot();
    // A missing root becomes scale zero, so one test covers both cases and guards the division
    // below.
    engine::vec3 rs = root ? root->localScale() : engine::vec3(0);
    if (rs.x == 0 || rs.y == 0 || rs.z == 0) {
        if (!warned_)
            engine::Log::Error("ScaleAdjuster on '", name(),
                               "': ", root ? "the root canvas has a zero scale" : "no root canvas");
        warned_ = true;
        return;
    }
    // Re-arms the error, so a later failure is logged again.
    warned_ = false;
    transform().SetLocalScale(WorldScale / rs);
}

}  // namespace ui
