#include "rewardtasks/mmo_ui_top.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_field_check.h"
#include "rewardtasks/mmo_user_data.h"

namespace rewardtasks {

void MMOUITop::OnInit() {
    CheckFields(*this, kClassName,
                {{"mBtnMoreGames", mBtnMoreGames.alive()},
                 {"mRectDiamond", mRectDiamond.alive()},
                 {"mTxtDiomand", mTxtDiomand.alive()}});
    engine::Ref<MMOUITop> self(this);
    BindBtn(mBtnMoreGames.get(), [self] {
        if (MMOUITop* screen = self.get()) screen->OnClickMoreGames();
    });
}

void MMOUITop::OnClickMoreGames() {
    if (DelOpenMoreGames) DelOpenMoreGames();
}

void MMOUITop::RefreshDiomand() {
    engine::Text* text = mTxtDiomand.get();
    if (!text) return;
    text->SetText(std::to_string(MMOUserData::Instance().Diamond()));
    if (engine::RectTransform* box = mRectDiamond.get())
        box->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Horizontal,
                                       text->preferredWidth() + kDiamondBoxExtra);
}

}  // namespace rewardtasks
