#include "rewardtasks/mmo_ui_tip.h"

#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_field_check.h"

namespace rewardtasks {

void MMOUITip::OnInit() {
    CheckFields(*this, kClassName,
                {{"mCvsBg", mCvsBg.alive()}, {"mRctBg", mRctBg.alive()}, {"mTxtTip", mTxtTip.alive()}});
}

void MMOUITip::SetTip(const std::string& pTipStr) {
    if (engine::Text* tip = mTxtTip.get()) tip->SetText(pTipStr);
}

void MMOUITip::OnOpen() {
    engine::CanvasGroup* fader = mCvsBg.get();
    engine::RectTransform* panel = mRctBg.get();
    engine::TweenManager& tweens = engine::TweenManager::Instance();
    if (fader) {
        fader->SetAlpha(0);
        tweens.Kill(fader);
        engine::Tweens::Fade(*fader, 1, kMoveTime);
        engine::Tweens::Fade(*fader, 0, kMoveTime).SetDelay(kHoldUntil);
    }
    engine::Ref<MMOUITip> self(this);
    auto close = [self] {
        if (MMOUITip* screen = self.get()) screen->Close();
    };
    if (!panel) {
        Close();
        return;
    }
    panel->SetAnchoredPosition({0, kLowY});
    tweens.Kill(panel);
    engine::Tweens::AnchorPosY(*panel, kHighY, kMoveTime);
    engine::Tweens::AnchorPosY(*panel, kLowY, kMoveTime).SetDelay(kHoldUntil).OnComplete(close);
}

}  // namespace rewardtasks
