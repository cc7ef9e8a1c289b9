/*
 * Passes currency changes on to a ResShower, working out for a flight how many images to send and
 * what amount to show. The public calls that touch the counter fetch it through Shower and do
 * nothing when it is missing.
 */
#include "ui/hud/diamond_bar.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "ui/hud/res_shower.h"

namespace ui {

ResShower* DiamondBar::Shower() {
    ResShower* shower = mDiamondShower.get();
    if (!shower) engine::Log::Error("DiamondBar on '", name(), "': mDiamondShower is missing");
    return shower;
}

void DiamondBar::InitBar(int pDiamond, engine::Camera* pMainCam, engine::Camera* pUICam) {
    ResShower* shower = Shower();
    if (!shower) return;
    engine::Ref<DiamondBar> self(this);
    // Hooked up before the first RefreshRes, so the initial count is reported through
    // DelDiamondRefresh too.
    shower->DelResRefresh = [self] {
        if (DiamondBar* bar = self.get()) bar->NotifyDiamondRefresh();
    };
    shower->Init(pMainCam, pUICam);
    shower->RefreshRes(pDiamond);
}

void DiamondBar::FlyDiamond(engine::vec3 pPos, int pAdd, int pFinalDiamond) {
    ResShower* shower = Shower();
    if (!shower) return;
    // The lower limit is applied last and wins. With limits 1 and 20, adding 50 flies 20 images
    // and adding 0 still flies one.
    int images = std::max(std::min(pAdd, mFlyMax), mFlyMin);
    int delta = mFlyDelta;
    if (delta == 0) {
        engine::Log::Error("DiamondBar on '", name(), "': mFlyDelta is 0; 1 is used");
        delta = 1;
    }
    // Integer division drops the remainder: 25 with a delta of 10 is shown as 2. The final count
    // is passed separately, so the counter still ends on the exact number.
    shower->FlyRes(pPos, images, pAdd / delta, pFinalDiamond);
}

void DiamondBar::RefreshDiamond(int pDiamond) {
    if (ResShower* shower = Shower()) shower->RefreshRes(pDiamond);
}

void DiamondBar::PopDiamond(int pDelta, int pFinalDiamond) {
    ResShower* shower = Shower();
    if (!shower) return;
    shower->PopResChange(pDelta);
    shower->RefreshRes(pFinalDiamond);
}

void DiamondBar::NotifyDiamondRefresh() {
    if (DelDiamondRefresh) DelDiamondRefresh();
}

}  // namespace ui
