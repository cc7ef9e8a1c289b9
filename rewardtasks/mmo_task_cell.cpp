/*
 * Fills one list cell from a task record and passes its button clicks on through two callbacks.
 * Awake wires the buttons; ConfigTask may then run repeatedly on the same cell, so it first undoes
 * what an earlier task left, such as a running pulse. The task table's row gives the texts and the
 * target, the record gives the reward and the layout, and the player data gives the progress.
 */
#include "rewardtasks/mmo_task_cell.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "engine/tween/tween_manager.h"
#include "engine/tween/tweens.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_field_check.h"
#include "rewardtasks/mmo_table_task.h"
#include "rewardtasks/mmo_ui_text.h"
#include "rewardtasks/mmo_user_data.h"
#include "rewardtasks/mmo_utils.h"

namespace rewardtasks {
namespace {

void SetText(engine::Text* text, const std::string& value) {
    if (text) text->SetText(value);
}

bool IsAdType(MMOTaskType type) {
    // RiseRank belongs here because a watched advert also advances it.
    return type == MMOTaskType::WatchAds || type == MMOTaskType::DailyAds || type == MMOTaskType::RiseRank;
}

}  // namespace

void MMOTaskCell::Awake() {
    CheckFields(*this, kClassName,
                {{"mTxtReward", mTxtReward.alive()},
                 {"mTxtTaskDesc", mTxtTaskDesc.alive()},
                 {"mImgTaskIcon", mImgTaskIcon.alive()},
                 {"mTxtProgress", mTxtProgress.alive()},
                 {"mImgProgress", mImgProgress.alive()},
                 {"mTxtTaskFinal", mTxtTaskFinal.alive()},
                 {"mGobNormal", mGobNormal.alive()},
                 {"mGobFinal", mGobFinal.alive()},
                 {"mBtnWatchAd", mBtnWatchAd.alive()},
                 {"mBtnRedeem", mBtnRedeem.alive()}});
    // The listeners hold a Ref and look the cell up at each click, so a click that comes after the
    // cell is gone does nothing.
    engine::Ref<MMOTaskCell> self(this);
    if (engine::Button* b = mBtnRedeem.get())
        b->onClick.AddListener([self] {
            if (MMOTaskCell* cell = self.get()) cell->OnClickRedeem();
        });
    if (engine::Button* b = mBtnWatchAd.get())
        b->onClick.AddListener([self] {
            if (MMOTaskCell* cell = self.get()) cell->OnClickWatchAd();
        });
}

void MMOTaskCell::OnClickRedeem() {
    // The index is the one from the latest ConfigTask, so a cell that was filled again reports its
    // current place.
    if (DelRedeem) DelRedeem(mIndex);
}

void MMOTaskCell::OnClickWatchAd() {
    if (DelWatchAd) DelWatchAd();
}

bool MMOTaskCell::mIsAdTask() const {
    return mData && IsAdType(mData->TaskType);
}

void MMOTaskCell::ConfigTask(int pIndex, const MMOTaskRecord& pRecord) {
    mIndex = pIndex;
    const MMOTableTask* table = MMOTableTask::Instance();
    const MMODataTask* row = table ? table->GetData(pRecord.TaskID) : nullptr;
    if (!row) {
        engine::Log::Error("MMOTaskCell.ConfigTask: no row ", pRecord.TaskID, " in ",
                           MMOTableTask::kClassName, " for record ", pRecord.RecordID);
        // Dropping the old row keeps Data and mIsAdTask from still answering for the task shown
        // before.
        mData.reset();
        SetShown(mGobNormal.get(), false);
        SetShown(mGobFinal.get(), false);
        return;
    }
    // The row is copied, so the cell keeps its data even after the table's cache is unloaded.
    mData = *row;
    SetText(mTxtReward.get(), std::to_string(pRecord.RewardNum));

    engine::Button* redeem = mBtnRedeem.get();
    if (redeem) {
        // The tween is killed before the scale is reset, since a pulse still running would change
        // the scale again. Without both steps a cell that showed a finished task would keep
        // pulsing for an unfinished one.
        engine::TweenManager::Instance().Kill(&redeem->transform());
        redeem->transform().SetLocalScale(engine::vec3(1));
    }

    if (pRecord.TaskType == MMOTaskType::Final) {
        SetShown(mGobNormal.get(), false);
        SetShown(mGobFinal.get(), true);
        SetText(mTxtTaskFinal.get(), row->TaskDesc);
        return;
    }
    SetShown(mGobNormal.get(), true);
    SetShown(mGobFinal.get(), false);

    const int progress = MMOUserData::Instance().GetTaskValue(pRecord.RecordKey());
    const int target = row->TargetNum;
    SetText(mTxtTaskDesc.get(), row->TaskName);
    if (engine::Image* icon = mImgTaskIcon.get()) {
        const engine::Sprite* sprite = MMOUtils::LoadTaskIcon(pRecord.TaskType);
        // Without a sprite the name is cleared, so the icon of an earlier task does not stay on
        // the cell.
        icon->SetSprite(sprite ? sprite->name : std::string());
        if (sprite) icon->SetNativeSize();
    }

    // A target of 0 or less is met at once, so it shows a full bar rather than a division by zero.
    const double fraction = target > 0 ? static_cast<double>(progress) / target : 1.0;
    char text[64];
    // RiseRank shows a percentage capped at 100: 150 of 200 gives 75, and 250 of 200 gives 100.
    // The other types show the plain counts without a cap, so 7 of 5 appears as 7 and 5.
    if (pRecord.TaskType == MMOTaskType::RiseRank)
        std::snprintf(text, sizeof text, MMOUIText::PercentFormat, std::min(fraction * 100.0, 100.0));
    else
        std::snprintf(text, sizeof text, MMOUIText::ProgressFormat, progress, target);
    SetText(mTxtProgress.get(), text);
    if (engine::Image* bar = mImgProgress.get()) bar->SetFillAmount(static_cast<float>(fraction));

    const bool finished = pRecord.IsFinished();
    // One of the two buttons is shown. An unfinished advert task offers the advert; everything
    // else shows redeem, even while unfinished, and only the pulse below marks it as ready.
    const bool watchAd = !finished && IsAdType(row->TaskType);
    SetShown(mBtnWatchAd ? &mBtnWatchAd->gameObject() : nullptr, watchAd);
    SetShown(redeem ? &redeem->gameObject() : nullptr, !watchAd);
    if (finished && redeem)
        engine::Tweens::Pulse(redeem->transform(), engine::vec3(kPulseScale), kPulseHalfPeriod);
}

}  // namespace rewardtasks
