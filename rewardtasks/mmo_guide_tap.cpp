/*
 * Runs DelExcute on a button click, provided that EnableStep has run before; enabling the
 * component does that and shows the tip.
 */
#include "rewardtasks/mmo_guide_tap.h"

#include "engine/ui/button.h"
#include "rewardtasks/mmo_field_check.h"

namespace rewardtasks {

void MMOGuideTap::Awake() {
    CheckFields(*this, kClassName, {{"mBtnExcute", mBtnExcute.alive()}, {"mGobTip", mGobTip.alive()}});
    engine::Ref<MMOGuideTap> self(this);
    if (engine::Button* button = mBtnExcute.get())
        button->onClick.AddListener([self] {
            if (MMOGuideTap* step = self.get()) step->OnClickExcute();
        });
}

void MMOGuideTap::OnEnable() {
    EnableStep();
}

void MMOGuideTap::EnableStep() {
    mEnabled = true;
    SetShown(mGobTip.get(), true);
}

void MMOGuideTap::OnClickExcute() {
    // A click that comes before the first enabling is ignored.
    if (mEnabled && DelExcute) DelExcute();
}

}  // namespace rewardtasks
