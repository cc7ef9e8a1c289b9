/*
 * Fades a whole screen and slides its panel with tweens of equal length, so both motions end
 * together. Either part may be null and is then skipped.
 */
#include "rewardtasks/mmo_panel_motion.h"

#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"

namespace rewardtasks {

void MMOPanelMotion::Show(engine::CanvasGroup* fader, engine::RectTransform* panel, engine::vec2 from) {
    if (fader) {
        fader->SetAlpha(0);
        engine::Tweens::Fade(*fader, 1, kDuration);
    }
    if (panel) {
        panel->SetAnchoredPosition(from);
        engine::Tweens::AnchorPosY(*panel, 0, kDuration);
    }
}

void MMOPanelMotion::Hide(engine::CanvasGroup* fader, engine::RectTransform* panel,
                          std::function<void()> done) {
    if (fader) engine::Tweens::Fade(*fader, 0, kDuration);
    // Without a slide no tween can carry the callback, so it is called here; otherwise a caller
    // waiting for it would never go on.
    if (!panel) {
        if (done) done();
        return;
    }
    engine::Tweens::AnchorPosY(*panel, kHiddenY, kDuration).OnComplete(std::move(done));
}

}  // namespace rewardtasks
