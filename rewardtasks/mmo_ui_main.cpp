/*
 * Shows the player's record and carries out redemptions. RefreshTaskList pairs cell i with record
 * i of MMOUserData, and a cell's redeem callback brings an index back to Redeem. Redeem checks the
 * record, settles its cost, moves it to the next task or removes it, and refreshes the list so
 * that cells and records match again. The data stays in MMOUserData; the screen itself keeps only
 * its cells, which it reuses from one refresh to the next.
 */
#include "rewardtasks/mmo_ui_main.h"

#include <algorithm>
#include <string>

#include "engine/scene/template.h"
#include "engine/ui/button.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_event.h"
#include "rewardtasks/mmo_field_check.h"
#include "rewardtasks/mmo_module.h"
#include "rewardtasks/mmo_table_task.h"
#include "rewardtasks/mmo_task_cell.h"
#include "rewardtasks/mmo_ui_fill.h"
#include "rewardtasks/mmo_ui_help.h"
#include "rewardtasks/mmo_ui_manager.h"
#include "rewardtasks/mmo_ui_new_task.h"
#include "rewardtasks/mmo_ui_text.h"
#include "rewardtasks/mmo_user_data.h"

namespace rewardtasks {
namespace {

// The description with its placeholder replaced by the number, as plain text: the description is
// table content and never a format.
std::string FillPlaceholder(std::string text, long long number) {
    const std::string placeholder = MMOUIText::DescPlaceholder;
    // Only the first placeholder is replaced; a text without one comes back unchanged.
    if (const size_t at = text.find(placeholder); at != std::string::npos)
        text.replace(at, placeholder.size(), std::to_string(number));
    return text;
}

// Picks the event to log for a redeemed record; null means that this redemption is not logged.
const char* RedeemEvent(const MMOTaskRecord& record) {
    switch (record.TaskType) {
        case MMOTaskType::GetDiamond:
            return MMOEvent::GetDiamondRedeem;
        case MMOTaskType::PassLevel:
            return MMOEvent::PassLevelRedeem;
        case MMOTaskType::WatchAds:
            return MMOEvent::WatchAdsRedeem;
        case MMOTaskType::RiseRank:
            return MMOEvent::RiseRankRedeem;
        case MMOTaskType::DailyLevel:
            // Only ids ending in 03 report for the daily types: 1203 % 100 is 3 and logs, while
            // 1202 gives 2 and does not.
            return record.TaskID % 100 == 3 ? MMOEvent::DailyLevelRedeem : nullptr;
        case MMOTaskType::DailyAds:
            return record.TaskID % 100 == 3 ? MMOEvent::DailyAdsRedeem : nullptr;
        default:
            return nullptr;
    }
}

MMOUIManager* Manager() {
    MMOModule* module = MMOModule::Instance();
    return module ? module->UIMgr() : nullptr;
}

}  // namespace

void MMOUIMain::OnInit() {
    CheckFields(*this, kClassName,
                {{"mTxtUsername", mTxtUsername.alive()},
                 {"mGobMale", mGobMale.alive()},
                 {"mGobFemale", mGobFemale.alive()},
                 {"mTplTaskCell", mTplTaskCell.alive()},
                 {"mCtnTaskCell", mCtnTaskCell.alive()},
                 {"mBtnEdit", mBtnEdit.alive()},
                 {"mBtnHelp", mBtnHelp.alive()},
                 {"mBtnClose", mBtnClose.alive()}});
    engine::Ref<MMOUIMain> self(this);
    auto call = [self](void (MMOUIMain::*method)()) {
        return [self, method] {
            if (MMOUIMain* screen = self.get()) (screen->*method)();
        };
    };
    BindBtn(mBtnEdit.get(), call(&MMOUIMain::OnClickEdit));
    BindBtn(mBtnHelp.get(), call(&MMOUIMain::OnClickHelp));
    BindBtn(mBtnClose.get(), call(&MMOUIMain::Exit));
}

void MMOUIMain::OnOpen() {
    UpdateUserInfo();
    RefreshTaskList();
}

// Runs on opening and again after the name form is submitted, and takes its values from the stored
// record both times.
void MMOUIMain::UpdateUserInfo() {
    const MMOUserData& data = MMOUserData::Instance();
    if (engine::Text* name = mTxtUsername.get()) name->SetText(data.Username());
    SetSex(data.Sex());
}

void MMOUIMain::SetSex(int pSex) {
    SetShown(mGobMale.get(), pSex == 1);
    SetShown(mGobFemale.get(), pSex == 0);
}

void MMOUIMain::RefreshTaskList() {
    // Dead references are dropped first so that the remaining cells close the gaps. A position
    // within the list then has a cell to reuse, and a new cell is appended at the index of the
    // record it will show.
    std::erase_if(mCells, [](const auto& c) { return !c.alive(); });
    const MMOUserData& data = MMOUserData::Instance();
    // By index: filling a cell reads the record, which may save and report.
    for (size_t i = 0; i < data.TaskRecordList().size(); ++i) {
        MMOTaskCell* cell = i < mCells.size() ? mCells[i].get() : nullptr;
        if (!cell) {
            cell = GetNewCell();
            if (!cell) return;
            mCells.emplace_back(cell);
        }
        // A reused cell may have been switched off by HideUnused while the list was shorter.
        cell->gameObject().SetActive(true);
        cell->ConfigTask(static_cast<int>(i), data.TaskRecordList()[i]);
    }
    HideUnused();
}

void MMOUIMain::HideUnused() {
    const size_t count = MMOUserData::Instance().TaskRecordList().size();
    // Surplus cells are switched off and kept, so a list that grows again can reuse them without
    // new copies.
    for (size_t i = count; i < mCells.size(); ++i)
        if (MMOTaskCell* cell = mCells[i].get()) SetShown(&cell->gameObject(), false);
}

MMOTaskCell* MMOUIMain::GetNewCell() {
    MMOTaskCell* tpl = mTplTaskCell.get();
    engine::Transform* container = mCtnTaskCell.get();
    if (!tpl || !container) {
        engine::Log::Error("MMOUIMain.GetNewCell: the cell template or its container is missing");
        return nullptr;
    }
    engine::GameObject* go = engine::Instantiate(tpl->gameObject(), container);
    MMOTaskCell* cell = go ? go->GetComponent<MMOTaskCell>() : nullptr;
    if (!cell) {
        engine::Log::Error("MMOUIMain.GetNewCell: the cell template could not be copied");
        return nullptr;
    }
    // The copy gets unit scale whatever scale it came out of the copying with.
    cell->transform().SetLocalScale(engine::vec3(1));
    engine::Ref<MMOUIMain> self(this);
    // The cell hands back a position, not a record, and a position holds only until the list
    // changes. That is why Redeem tests the range first and refreshes the cells last.
    cell->DelRedeem = [self](int index) {
        if (MMOUIMain* screen = self.get()) screen->Redeem(index);
    };
    cell->DelWatchAd = [self] {
        if (MMOUIMain* screen = self.get()) screen->WatchAd();
    };
    return cell;
}

void MMOUIMain::WatchAd() {
    if (DelWatchAd) DelWatchAd();
}

void MMOUIMain::Redeem(int pIndex) {
    MMOUserData& data = MMOUserData::Instance();
    if (pIndex < 0 || static_cast<size_t>(pIndex) >= data.TaskRecordList().size()) {
        engine::Log::Error("MMOUIMain.Redeem: no record ", pIndex, " among ", data.TaskRecordList().size());
        return;
    }
    // A copy: the steps below change the list.
    const MMOTaskRecord record = data.TaskRecordList()[static_cast<size_t>(pIndex)];
    MMOModule* module = MMOModule::Instance();
    // The checks from here to the table lookup come before any change, so a redemption turned down
    // by one of them costs no diamonds and leaves the record where it was.
    if (!record.IsFinished()) {
        if (module) module->ShowTip(MMOUIText::NotFinishedTip);
        return;
    }
    const MMOTableTask* table = MMOTableTask::Instance();
    const MMODataTask* found = table ? table->GetData(record.TaskID) : nullptr;
    if (!found) {
        engine::Log::Error("MMOUIMain.Redeem: no row ", record.TaskID, " in ", MMOTableTask::kClassName);
        return;
    }
    const MMODataTask current = *found;

    // Diamond tasks are paid for from the balance: 120 diamonds with a target of 100 leave 20. The
    // other types deduct nothing here.
    if (record.TaskType == MMOTaskType::GetDiamond) data.SetDiamond(data.Diamond() - record.TargetNum);
    if (const char* occasion = RedeemEvent(record); occasion && module) module->LogEvent(occasion);

    // The next id decides how the chain goes on: with a table row the record moves to that task,
    // without one the chain has ended and the record is removed.
    if (const MMODataTask* nextFound = table->GetData(current.NextTaskID)) {
        const MMODataTask next = *nextFound;
        data.ModifyTaskRecord(record.RecordID, current.NextTaskID);
        // The popup announces a change of group, so a step from group 5 to group 5 is silent while
        // 5 to 6 opens it. A group of -1 means no group, so even -1 to -1 opens it.
        if (current.GroupID == -1 || current.GroupID != next.GroupID) {
            std::string content = next.TaskDesc;
            if (next.TaskType == MMOTaskType::RiseRank) {
                // The progress wanted is that of the new task, so the key is built from a copy of
                // the record that carries the next row's id and type.
                MMOTaskRecord moved = record;
                moved.TaskID = next.TaskID;
                moved.TaskType = next.TaskType;
                const long long progress = data.GetTaskValue(moved.RecordKey());
                // The text shows what is still to do: a target of 50 with progress 30 gives 20,
                // and with progress 60 it gives 0, not a negative number.
                content = FillPlaceholder(std::move(content), std::max(0LL, next.TargetNum - progress));
            }
            MMOUIManager* manager = Manager();
            if (MMOUINewTask* popup = manager ? manager->OpenUI<MMOUINewTask>() : nullptr)
                popup->ConfigInfo(content, static_cast<int>(next.TaskType));
        }
        if (next.TaskType == MMOTaskType::Final && module) module->LogEvent(MMOEvent::FinalRedeem);
    } else {
        data.RemoveTaskRecord(record.RecordID);
    }
    // Runs after a move and after a removal alike, since both leave cells out of date. If the list
    // goes from three records to two, cells 0 and 1 are refilled and cell 2 is switched off.
    RefreshTaskList();
}

void MMOUIMain::OnClickEdit() {
    if (MMOUIManager* manager = Manager()) manager->OpenUI<MMOUIFill>();
}

void MMOUIMain::OnClickHelp() {
    if (MMOUIManager* manager = Manager()) manager->OpenUI<MMOUIHelp>();
}

void MMOUIMain::Exit() {
    if (MMOModule* module = MMOModule::Instance()) module->Exit();
}

std::vector<MMOTaskCell*> MMOUIMain::Cells() const {
    std::vector<MMOTaskCell*> out;
    for (const auto& c : mCells)
        if (MMOTaskCell* cell = c.get()) out.push_back(cell);
    return out;
}

}  // namespace rewardtasks
