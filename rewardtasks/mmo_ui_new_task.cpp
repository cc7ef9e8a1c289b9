#include "rewardtasks/mmo_ui_new_task.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_field_check.h"
#include "rewardtasks/mmo_panel_motion.h"
#include "rewardtasks/mmo_task_type.h"
#include "rewardtasks/mmo_ui_text.h"
#include "rewardtasks/mmo_utils.h"

namespace rewardtasks {

void MMOUINewTask::OnInit() {
    CheckFields(*this, kClassName,
                {{"mCvsBg", mCvsBg.alive()},
                 {"mRctBg", mRctBg.alive()},
                 {"mTxtHead", mTxtHead.alive()},
                 {"mTxtTitle", mTxtTitle.alive()},
                 {"mTxtContent", mTxtContent.alive()},
                 {"mImgTaskIcon", mImgTaskIcon.alive()},
                 {"mBtnOK", mBtnOK.alive()},
                 {"mBtnClose", mBtnClose.alive()}});
    engine::Ref<MMOUINewTask> self(this);
    auto close = [self] {
        if (MMOUINewTask* screen = self.get()) screen->OnClickClose();
    };
    BindBtn(mBtnOK.get(), close);
    BindBtn(mBtnClose.get(), close);
}

void MMOUINewTask::OnOpen() {
    MMOPanelMotion::Show(mCvsBg.get(), mRctBg.get(), {0, MMOPanelMotion::kHiddenY});
}

void MMOUINewTask::OnClickClose() {
    engine::Ref<MMOUINewTask> self(this);
    MMOPanelMotion::Hide(mCvsBg.get(), mRctBg.get(), [self] {
        if (MMOUINewTask* screen = self.get()) screen->Close();
    });
}

void MMOUINewTask::ConfigInfo(const std::string& pContent, int pType) {
    const bool final = TaskTypeFromInt(pType) == MMOTaskType::Final;
    if (engine::Image* icon = mImgTaskIcon.get()) {
        SetShown(&icon->gameObject(), !final);
        if (!final) {
            const engine::Sprite* sprite = MMOUtils::LoadTaskIcon(pType);
            icon->SetSprite(sprite ? sprite->name : std::string());
        }
    }
    if (engine::Text* head = mTxtHead.get())
        head->SetText(final ? MMOUIText::FinalHead : MMOUIText::NewTaskHead);
    if (engine::Text* title = mTxtTitle.get())
        title->SetText(final ? MMOUIText::FinalTitle : MMOUIText::NewTaskTitle);
    if (engine::Text* content = mTxtContent.get()) content->SetText(pContent);
}

}  // namespace rewardtasks
