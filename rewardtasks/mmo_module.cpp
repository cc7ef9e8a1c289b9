/*
 * Runs the reward module from loading to exit. Init prepares the task records and opens the
 * loading screen, StartGame stores the host's callback and values, and CheckGuide then either
 * shows the module through Enter or runs that callback. Enter also connects MMOUserData to
 * UpdateDiamond and UpdateLevel, which copy gem count and level into the task records, while
 * PassLevel and WatchAdSuccessfully add progress to the same records. The screens' requests leave
 * as events for the host.
 */
#include "rewardtasks/mmo_module.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/storage/player_prefs.h"
#include "rewardtasks/mmo_event.h"
#include "rewardtasks/mmo_table_level_diamond.h"
#include "rewardtasks/mmo_ui_guide.h"
#include "rewardtasks/mmo_ui_loading.h"
#include "rewardtasks/mmo_ui_main.h"
#include "rewardtasks/mmo_ui_manager.h"
#include "rewardtasks/mmo_ui_tip.h"
#include "rewardtasks/mmo_ui_top.h"
#include "rewardtasks/mmo_user_data.h"

namespace rewardtasks {
namespace {

using engine::Log;

// Gems for a level when no GetDiamond record is left unfinished.
constexpr int kRewardWithoutGoal = 1000;
// The paced formula applies only up to this level and up to the gap below; past either limit the
// table decides.
constexpr int kPacedLevels = 100;
constexpr int kPacedGap = 500;
constexpr int kPaceShare = 3;
constexpr int kRiseRankPerAd = 50;

// The slot is a Ref, so it does not keep the module alive, and Instance builds a new one when it
// no longer yields a module.
engine::Ref<MMOModule>& Slot() {
    static engine::Ref<MMOModule> slot;
    return slot;
}

// Progress values are stored ints; a step never wraps past the largest one.
int Increased(int value, int step) {
    // Comparing against the maximum minus the step avoids the overflow itself, provided the step
    // is not negative. With a step of 50, a value 20 below the maximum becomes the maximum.
    return value > std::numeric_limits<int>::max() - step ? std::numeric_limits<int>::max() : value + step;
}

void AddProgress(MMOUserData& data, const MMOTaskRecord& record, int step) {
    // The key is copied first, because the record is a reference into a list that the write may
    // change.
    const std::string key = record.RecordKey();
    data.SetTaskValue(key, Increased(data.GetTaskValue(key), step));
}

}  // namespace

// Only forgets the module; its object is not destroyed here.
void MMOModule::ResetInstance() {
    Slot() = {};
}

MMOModule* MMOModule::Instance() {
    engine::Ref<MMOModule>& slot = Slot();
    if (MMOModule* module = slot.get()) return module;
    if (!engine::Engine::HasCurrent()) {
        Log::Error("MMOModule.Instance: no engine is running");
        return nullptr;
    }
    engine::GameObject* go = nullptr;
    if (const engine::Template* t = engine::Resources::Load(kTemplatePath)) go = engine::Instantiate(*t);
    if (!go) {
        Log::Error("MMOModule.Instance: the module template '", kTemplatePath,
                   "' could not be instantiated; the module runs without it");
        // This bare object has no screens, so UIMgr logs and returns null, and the callers skip
        // their screen work.
        go = engine::CreateGameObject(kObjectName);
    }
    MMOModule* module = go->AddComponent<MMOModule>();
    slot = module;
    // The module starts switched off; Init and Enter switch it on.
    go->SetActive(false);
    engine::DontDestroyOnLoad(go);
    return module;
}

void MMOModule::OnDestroy() {
    // Compares first, so a module destroyed late does not clear a newer one from the slot.
    if (Slot() == this) Slot().reset();
}

void MMOModule::StartGame(std::function<void()> pDelCheckOver, bool pIsMMOUser, int pDiamond, int pLevel) {
    SetmIsMMOUser(pIsMMOUser);
    if (OnEvengLog.HasSubscribers()) {
        // Reads the flag back from the store, so the event reports what later checks will see.
        const std::string flag = mIsMMOUser() ? "true" : "false";
        OnEvengLog.Raise(kStartGameEventPrefix + flag, kLogKey, flag);
    }
    // Stored before the branch, since CheckGuide uses all three on both paths.
    mDelCheckOver = std::move(pDelCheckOver);
    mDiamond = pDiamond;
    mLevel = pLevel;
    MMOUIManager* screens = UIMgr();
    MMOUILoading* loading = screens ? screens->GetUI<MMOUILoading>() : nullptr;
    // While the loading screen is open, the guide check is left to OnLoadOver; calling it here as
    // well would run it twice.
    if (loading && loading->IsOpened())
        loading->FinishRest();
    else
        CheckGuide();
}

void MMOModule::Enter(int pDiamond, int pGameLevel) {
    gameObject().SetActive(true);
    MMOUserData& data = MMOUserData::Instance();
    // The record outlives the module object, so its listeners hold the module weakly.
    engine::Ref<MMOModule> self(this);
    // Each listener is set before its value, so a notification raised by the setter already
    // reaches this module.
    data.SetDiamondListener([self](int diamond) {
        if (MMOModule* module = self.get()) module->UpdateDiamond(diamond);
    });
    data.SetDiamond(pDiamond);
    data.SetLevelListener([self](int level) {
        if (MMOModule* module = self.get()) module->UpdateLevel(level);
    });
    data.SetGameLevel(pGameLevel);
    if (MMOUIManager* screens = UIMgr()) {
        if (MMOUITop* top = screens->OpenUI<MMOUITop>())
            top->DelOpenMoreGames = [self] {
                if (MMOModule* module = self.get()) module->OpenMoreGames();
            };
        if (MMOUIMain* main = screens->OpenUI<MMOUIMain>())
            main->DelWatchAd = [self] {
                if (MMOModule* module = self.get()) module->WatchAd();
            };
        // The guide's end runs OnGuideOver, which calls the host back and closes the module.
        if (!data.IsGuideFinished())
            if (MMOUIGuide* guide = screens->OpenUI<MMOUIGuide>())
                guide->DelGuideOver = [self] {
                    if (MMOModule* module = self.get()) module->OnGuideOver();
                };
    }
    // From here until Exit, ShowTip may open tips.
    mIsShown = true;
    LogEvent(MMOEvent::Enter);
}

// Counts only DailyLevel records; PassLevel records take the level number itself in UpdateLevel.
void MMOModule::PassLevel() {
    MMOUserData& data = MMOUserData::Instance();
    // By index: the record list may change while a step saves and reports.
    for (size_t i = 0; i < data.TaskRecordList().size(); ++i) {
        const MMOTaskRecord& record = data.TaskRecordList()[i];
        if (record.TaskType == MMOTaskType::DailyLevel) AddProgress(data, record, 1);
    }
}

int MMOModule::GetRewardDiamondOfLevel(int pDiamond, int pLevel) const {
    // The goal is the last unfinished GetDiamond record in list order.
    int64_t target = 0;
    for (const MMOTaskRecord& record : MMOUserData::Instance().TaskRecordList())
        if (record.TaskType == MMOTaskType::GetDiamond && !record.IsFinished()) target = record.TargetNum;
    // Zero doubles as the sign that no goal was found.
    if (target == 0) return kRewardWithoutGoal;

    // 64-bit: the gap and the divisor overflow an int for extreme gem counts and levels.
    const int64_t gap = target - pDiamond;
    int64_t value = 1;
    // A missing table or a level without a row leaves the value at 1.
    if (pLevel > kPacedLevels || gap > kPacedGap) {
        const MMOTableLevelDiamond* table = MMOTableLevelDiamond::Instance();
        if (const MMODataLevelDiamond* row = table ? table->GetData(pLevel) : nullptr)
            value = row->Diamond;
        else
            Log::Warning("MMOModule.GetRewardDiamondOfLevel: no row for level ", pLevel, " in ",
                         MMOTableLevelDiamond::kClassName, "; 1 gem is granted");
    } else {
        // With a target of 1000, 700 gems and level 70, the gap is 300 and the divisor 30, so 300
        // / 30 / 3 gives 3 gems. At level 100 the divisor would be 0 and is raised to 1, which
        // gives 100. A gap already closed gives 1.
        const int64_t divisor = std::max<int64_t>(kPacedLevels - int64_t{pLevel}, 1);
        value = std::max<int64_t>(gap / divisor / kPaceShare, 1);
    }
    // Also covers the table: a row of 0 or less still grants 1 gem.
    return static_cast<int>(std::max<int64_t>(value, 1));
}

void MMOModule::Init(std::function<void()> pDelInitDone) {
    MMOUserData& data = MMOUserData::Instance();
    // The chains are started only when there are no records, so existing progress is kept.
    if (data.TaskRecordList().empty())
        for (int taskID : kChainHeads) data.GenerateTaskRecord(taskID);
    data.CheckTask();
    DelInitOver = std::move(pDelInitDone);
    gameObject().SetActive(true);
    MMOUIManager* screens = UIMgr();
    if (MMOUILoading* loading = screens ? screens->OpenUI<MMOUILoading>() : nullptr) {
        engine::Ref<MMOModule> self(this);
        // Reads DelInitOver when loading reports, not now, so the action of the latest Init is the
        // one that runs.
        loading->DelInitOver = [self] {
            // A copy: the action may call Init again, which replaces it while it runs.
            MMOModule* module = self.get();
            if (std::function<void()> action = module ? module->DelInitOver : nullptr) action();
        };
        loading->DelLoadOver = [self] {
            if (MMOModule* module = self.get()) module->OnLoadOver();
        };
    }
}

void MMOModule::Exit() {
    // Cleared first, so a tip requested while the screens close or by an OnExit handler is
    // ignored. OnExit comes last, when the module is already off.
    mIsShown = false;
    if (MMOUIManager* screens = UIMgr()) screens->CloseAll();
    gameObject().SetActive(false);
    OnExit.Raise();
}

void MMOModule::ShowTip(const std::string& pTipString) {
    if (!mIsShown) return;
    MMOUIManager* screens = UIMgr();
    if (MMOUITip* tip = screens ? screens->OpenUI<MMOUITip>() : nullptr) tip->SetTip(pTipString);
}

void MMOModule::LogEvent(std::string_view pEvent) {
    // The text is built only if someone listens.
    if (OnEvengLog.HasSubscribers()) OnEvengLog.Raise(kLogEventName, kLogKey, std::string(pEvent));
}

// One ad counts 1 for the ad tasks and 50 for RiseRank, so three ads add 3 and 150. The main
// screen, if there is one, is refreshed once after all records have changed.
void MMOModule::WatchAdSuccessfully() {
    MMOUserData& data = MMOUserData::Instance();
    for (size_t i = 0; i < data.TaskRecordList().size(); ++i) {
        const MMOTaskRecord& record = data.TaskRecordList()[i];
        switch (record.TaskType) {
            case MMOTaskType::WatchAds:
            case MMOTaskType::DailyAds:
                AddProgress(data, record, 1);
                break;
            case MMOTaskType::RiseRank:
                AddProgress(data, record, kRiseRankPerAd);
                break;
            default:
                break;
        }
    }
    MMOUIManager* screens = UIMgr();
    if (MMOUIMain* main = screens ? screens->GetUI<MMOUIMain>() : nullptr) main->RefreshTaskList();
}

// Only an MMO user with an unfinished guide sees the module; the callback then waits for
// OnGuideOver. In the other cases it runs at once.
void MMOModule::CheckGuide() {
    if (mIsMMOUser() && !IsGuideFinished())
        Enter(mDiamond, mLevel);
    else
        RunCheckOver();
}

void MMOModule::OnLoadOver() {
    if (MMOUIManager* screens = UIMgr()) screens->CloseUI<MMOUILoading>();
    // Must come before CheckGuide, which may switch the object on again through Enter; the other
    // way round would hide the module just shown.
    gameObject().SetActive(false);
    MMOUserData::Instance().FinishLoading();
    CheckGuide();
}

void MMOModule::UpdateDiamond(int pDiamond) {
    OnDiamondUpdate.Raise(pDiamond);
    MMOUIManager* screens = UIMgr();
    if (MMOUITop* top = screens ? screens->GetUI<MMOUITop>() : nullptr) top->RefreshDiomand();
    MMOUserData& data = MMOUserData::Instance();
    for (size_t i = 0; i < data.TaskRecordList().size(); ++i) {
        const MMOTaskRecord& record = data.TaskRecordList()[i];
        if (record.TaskType != MMOTaskType::GetDiamond) continue;
        // The value is the gem count itself, not a sum, so progress falls when gems are spent. It
        // is written before IsFinished is asked, so that the answer reflects the new count.
        data.SetTaskValue(record.RecordKey(), pDiamond);
        if (record.IsFinished()) LogEvent(MMOEvent::DiamondGoal);
    }
}

void MMOModule::UpdateLevel(int pLevel) {
    MMOUserData& data = MMOUserData::Instance();
    for (size_t i = 0; i < data.TaskRecordList().size(); ++i) {
        const MMOTaskRecord& record = data.TaskRecordList()[i];
        if (record.TaskType == MMOTaskType::PassLevel) data.SetTaskValue(record.RecordKey(), pLevel);
    }
}

void MMOModule::OpenMoreGames() {
    OnOpenMoreGames.Raise();
}

void MMOModule::WatchAd() {
    OnWatchAd.Raise();
}

void MMOModule::OnGuideOver() {
    // The host's callback runs while the module is still open; OnExit follows it.
    RunCheckOver();
    Exit();
}

bool MMOModule::mIsMMOUser() const {
    // A key that was never stored reads as 0, so the player is not an MMO user.
    return engine::PlayerPrefs::GetInt(kIsMMOUserKey, 0) == 1;
}

void MMOModule::SetmIsMMOUser(bool value) {
    // A change that cannot be saved holds for this run; the store keeps the loss for the player's tip.
    static_cast<void>(engine::PlayerPrefs::SetInt(kIsMMOUserKey, value ? 1 : 0));
}

bool MMOModule::IsGuideFinished() const {
    return MMOUserData::Instance().IsGuideFinished();
}

MMOUIManager* MMOModule::UIMgr() {
    if (MMOUIManager* manager = mUIMgr.get()) return manager;
    // The argument includes inactive children; without it the manager would be missed while the
    // module is switched off. The result is kept, so the search repeats only while there is no
    // manager.
    mUIMgr = gameObject().GetComponentInChildren<MMOUIManager>(true);
    if (!mUIMgr) Log::Error("MMOModule: no ", MMOUIManager::kClassName, " under '", gameObject().name(), "'");
    return mUIMgr.get();
}

void MMOModule::RunCheckOver() {
    // A copy: the action may start the next check, which replaces the stored one while it runs.
    if (std::function<void()> action = mDelCheckOver) action();
}

}  // namespace rewardtasks
