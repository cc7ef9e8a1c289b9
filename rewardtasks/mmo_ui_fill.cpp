/*
 * Edits the player's name and sex as a draft held in the input field and in mSex. Opening reloads
 * the draft from MMOUserData, so choices left unsubmitted by an earlier opening are dropped.
 * Submitting writes the draft to the record, has the main screen redraw from that record, and then
 * leaves by the same slide-out as the close button.
 */
#include "rewardtasks/mmo_ui_fill.h"

#include "engine/ui/button.h"
#include "engine/ui/input_field.h"
#include "rewardtasks/mmo_event.h"
#include "rewardtasks/mmo_field_check.h"
#include "rewardtasks/mmo_module.h"
#include "rewardtasks/mmo_panel_motion.h"
#include "rewardtasks/mmo_ui_main.h"
#include "rewardtasks/mmo_ui_manager.h"
#include "rewardtasks/mmo_user_data.h"

namespace rewardtasks {

void MMOUIFill::OnInit() {
    CheckFields(*this, kClassName,
                {{"mCvsBg", mCvsBg.alive()},
                 {"mRctBg", mRctBg.alive()},
                 {"mGobMale", mGobMale.alive()},
                 {"mGobFemale", mGobFemale.alive()},
                 {"mIptUsername", mIptUsername.alive()},
                 {"mBtnMale", mBtnMale.alive()},
                 {"mBtnFemale", mBtnFemale.alive()},
                 {"mBtnSubmit", mBtnSubmit.alive()},
                 {"mBtnClose", mBtnClose.alive()}});
    engine::Ref<MMOUIFill> self(this);
    // Turns a member function into a click listener that looks the screen up at click time, so a
    // click after the screen is gone does nothing. BindBtn adds listeners without replacing any,
    // so binding twice would make one click act twice.
    auto call = [self](void (MMOUIFill::*method)()) {
        return [self, method] {
            if (MMOUIFill* screen = self.get()) (screen->*method)();
        };
    };
    BindBtn(mBtnMale.get(), call(&MMOUIFill::OnClickMale));
    BindBtn(mBtnFemale.get(), call(&MMOUIFill::OnClickFemale));
    BindBtn(mBtnSubmit.get(), call(&MMOUIFill::OnClickSubmit));
    BindBtn(mBtnClose.get(), call(&MMOUIFill::OnClickClose));
}

void MMOUIFill::OnOpen() {
    MMOPanelMotion::Show(mCvsBg.get(), mRctBg.get(), {kPanelX, MMOPanelMotion::kHiddenY});
    const MMOUserData& data = MMOUserData::Instance();
    if (engine::InputField* input = mIptUsername.get()) input->SetText(data.Username());
    SetSex(data.Sex());
}

void MMOUIFill::OnClickMale() {
    SetSex(1);
}

void MMOUIFill::OnClickFemale() {
    SetSex(0);
}

// A value other than 0 or 1 hides both markers but is still kept in mSex.
void MMOUIFill::SetSex(int pSex) {
    mSex = pSex;
    SetShown(mGobMale.get(), pSex == 1);
    SetShown(mGobFemale.get(), pSex == 0);
}

void MMOUIFill::SetInput(const std::string& pStr) {
    engine::InputField* input = mIptUsername.get();
    if (!input) return;
    SetShown(&input->gameObject(), !pStr.empty());
    input->SetText(pStr);
}

void MMOUIFill::OnClickSubmit() {
    MMOUserData& data = MMOUserData::Instance();
    engine::InputField* input = mIptUsername.get();
    data.SetUsername(input ? input->text() : std::string());
    data.SetSex(mSex);
    MMOModule* module = MMOModule::Instance();
    // The record must be written before this point, because UpdateUserInfo reads the name and sex
    // back from MMOUserData.
    if (MMOUIManager* manager = module ? module->UIMgr() : nullptr)
        if (MMOUIMain* main = manager->GetUI<MMOUIMain>()) main->UpdateUserInfo();
    if (module) module->LogEvent(MMOEvent::NameSubmit);
    OnClickClose();
}

void MMOUIFill::OnClickClose() {
    engine::Ref<MMOUIFill> self(this);
    // Close waits for the end of the slide-out; called at once, it would switch the panel off
    // before the movement could be seen.
    MMOPanelMotion::Hide(mCvsBg.get(), mRctBg.get(), [self] {
        if (MMOUIFill* screen = self.get()) screen->Close();
    });
}

}  // namespace rewardtasks
