#include "rewardtasks/register_reward_task_components.h"

#include "engine/scene/component_registry.h"
#include "rewardtasks/mmo_guide_focus.h"
#include "rewardtasks/mmo_guide_input.h"
#include "rewardtasks/mmo_guide_tap.h"
#include "rewardtasks/mmo_hole.h"
#include "rewardtasks/mmo_hole_img.h"
#include "rewardtasks/mmo_module.h"
#include "rewardtasks/mmo_task_cell.h"
#include "rewardtasks/mmo_ui_fill.h"
#include "rewardtasks/mmo_ui_guide.h"
#include "rewardtasks/mmo_ui_help.h"
#include "rewardtasks/mmo_ui_loading.h"
#include "rewardtasks/mmo_ui_main.h"
#include "rewardtasks/mmo_ui_manager.h"
#include "rewardtasks/mmo_ui_new_task.h"
#include "rewardtasks/mmo_ui_tip.h"
#include "rewardtasks/mmo_ui_top.h"

namespace rewardtasks {

// Needs the engine's UI types (Image, Mask) registered first: the hole's types inherit their fields.
void RegisterRewardTaskComponents(engine::ComponentRegistry& registry) {
    registry.Register<MMOModule>(MMOModule::kObjectName);
    registry.Register<MMOUIManager>(MMOUIManager::kClassName);
    registry.Register<MMOUIBase>("MMOUIBase")
        .Field("IsStack", &MMOUIBase::IsStack)
        .Field("AdaptIphoneX", &MMOUIBase::AdaptIphoneX);

    registry.Register<MMOUIMain>(MMOUIMain::kClassName)
        .Base("MMOUIBase")
        .Field("mTxtUsername", &MMOUIMain::mTxtUsername)
        .Field("mGobMale", &MMOUIMain::mGobMale)
        .Field("mGobFemale", &MMOUIMain::mGobFemale)
        .Field("mTplTaskCell", &MMOUIMain::mTplTaskCell)
        .Field("mCtnTaskCell", &MMOUIMain::mCtnTaskCell)
        .Field("mBtnEdit", &MMOUIMain::mBtnEdit)
        .Field("mBtnHelp", &MMOUIMain::mBtnHelp)
        .Field("mBtnClose", &MMOUIMain::mBtnClose);
    registry.Register<MMOTaskCell>(MMOTaskCell::kClassName)
        .Field("mTxtReward", &MMOTaskCell::mTxtReward)
        .Field("mTxtTaskDesc", &MMOTaskCell::mTxtTaskDesc)
        .Field("mImgTaskIcon", &MMOTaskCell::mImgTaskIcon)
        .Field("mTxtProgress", &MMOTaskCell::mTxtProgress)
        .Field("mImgProgress", &MMOTaskCell::mImgProgress)
        .Field("mTxtTaskFinal", &MMOTaskCell::mTxtTaskFinal)
        .Field("mGobNormal", &MMOTaskCell::mGobNormal)
        .Field("mGobFinal", &MMOTaskCell::mGobFinal)
        .Field("mBtnWatchAd", &MMOTaskCell::mBtnWatchAd)
        .Field("mBtnRedeem", &MMOTaskCell::mBtnRedeem);
    registry.Register<MMOUINewTask>(MMOUINewTask::kClassName)
        .Base("MMOUIBase")
        .Field("mCvsBg", &MMOUINewTask::mCvsBg)
        .Field("mRctBg", &MMOUINewTask::mRctBg)
        .Field("mTxtHead", &MMOUINewTask::mTxtHead)
        .Field("mTxtTitle", &MMOUINewTask::mTxtTitle)
        .Field("mTxtContent", &MMOUINewTask::mTxtContent)
        .Field("mImgTaskIcon", &MMOUINewTask::mImgTaskIcon)
        .Field("mBtnOK", &MMOUINewTask::mBtnOK)
        .Field("mBtnClose", &MMOUINewTask::mBtnClose);
    registry.Register<MMOUITip>(MMOUITip::kClassName)
        .Base("MMOUIBase")
        .Field("mCvsBg", &MMOUITip::mCvsBg)
        .Field("mRctBg", &MMOUITip::mRctBg)
        .Field("mTxtTip", &MMOUITip::mTxtTip);
    registry.Register<MMOUITop>(MMOUITop::kClassName)
        .Base("MMOUIBase")
        .Field("mBtnMoreGames", &MMOUITop::mBtnMoreGames)
        .Field("mRectDiamond", &MMOUITop::mRectDiamond)
        .Field("mTxtDiomand", &MMOUITop::mTxtDiomand);

    registry.Register<MMOUIFill>(MMOUIFill::kClassName)
        .Base("MMOUIBase")
        .Field("mCvsBg", &MMOUIFill::mCvsBg)
        .Field("mRctBg", &MMOUIFill::mRctBg)
        .Field("mGobMale", &MMOUIFill::mGobMale)
        .Field("mGobFemale", &MMOUIFill::mGobFemale)
        .Field("mIptUsername", &MMOUIFill::mIptUsername)
        .Field("mBtnMale", &MMOUIFill::mBtnMale)
        .Field("mBtnFemale", &MMOUIFill::mBtnFemale)
        .Field("mBtnSubmit", &MMOUIFill::mBtnSubmit)
        .Field("mBtnClose", &MMOUIFill::mBtnClose);
    registry.Register<MMOUIHelp>(MMOUIHelp::kClassName)
        .Base("MMOUIBase")
        .Field("mCvsBg", &MMOUIHelp::mCvsBg)
        .Field("mRctBg", &MMOUIHelp::mRctBg)
        .Field("mBtnClose", &MMOUIHelp::mBtnClose)
        .Field("mBtnContact", &MMOUIHelp::mBtnContact);
    registry.Register<MMOUILoading>(MMOUILoading::kClassName)
        .Base("MMOUIBase")
        .Field("mGobFirstSign", &MMOUILoading::mGobFirstSign)
        .Field("mTxtProgress", &MMOUILoading::mTxtProgress)
        .Field("mImgProgress", &MMOUILoading::mImgProgress);

    registry.Register<MMOUIGuide>(MMOUIGuide::kClassName).Base("MMOUIBase");
    registry.Register<MMOGuideTap>(MMOGuideTap::kClassName)
        .Field("mRctFocusArea", &MMOGuideTap::mRctFocusArea)
        .Field("mBtnExcute", &MMOGuideTap::mBtnExcute)
        .Field("mGobTip", &MMOGuideTap::mGobTip);
    registry.Register<MMOGuideInput>(MMOGuideInput::kClassName)
        .Field("mIptUsername", &MMOGuideInput::mIptUsername)
        .Method(MMOGuideInput::kDelayShowMethod, &MMOGuideInput::DelayShow);
    registry.Register<MMOGuideFocus>(MMOGuideFocus::kClassName)
        .Field("mRctTarget", &MMOGuideFocus::mRctTarget)
        .Field("mOffset", &MMOGuideFocus::mOffset);
    registry.Register<MMOHole>(MMOHole::kClassName).Base("Mask");
    registry.Register<MMOHoleImg>(MMOHoleImg::kClassName).Base("Image");
}

}  // namespace rewardtasks
