#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace rewardtasks {

class MMOUIManager;

// The reward-task module's controller and the host game's only door into it. The host drives it
// through Instance, StartGame, Enter, PassLevel and GetRewardDiamondOfLevel; the module calls nothing
// of the host, and everything it wants from the host leaves through the five events. The module's
// diamonds are the host's gems and its game level is the host's level number.
//
// The module's screens live in its template under one MMOUIManager (UIMgr).
class MMOModule : public engine::Component {
  public:
    static constexpr const char* kObjectName = "MMOModule";
    // The module's template among the resources; it carries no MMOModule of its own.
    static constexpr const char* kTemplatePath = "rewardtasks/MMOModule";
    // Stored setting of the segment flag: 1 member, anything else not.
    static constexpr const char* kIsMMOUserKey = "MMOModule_IsMMOUser";
    // Analytics texts: StartGame sends (prefix + flag, key, flag), LogEvent (name, key, occasion).
    static constexpr const char* kLogEventName = "MMOModule";
    static constexpr const char* kLogKey = "Event";
    static constexpr const char* kStartGameEventPrefix = "MMOUser_";
    // The chain heads that Init gives a record without task records, in this order.
    static constexpr int kChainHeads[] = {101, 201};

    engine::Event<> OnExit;
    engine::Event<int> OnDiamondUpdate;
    engine::Event<> OnWatchAd;
    engine::Event<> OnOpenMoreGames;
    engine::Event<std::string, std::string, std::string> OnEvengLog;  // event name, key, value

    // Made on first use from the module's template, switched off and kept across scene loads. A
    // missing template is logged and the module runs on a bare object. Null only without an engine.
    static MMOModule* Instance();
    // Forgets the module object (the world's teardown); the next Instance makes a new one.
    static void ResetInstance();

    // The start check of every level load: stores the segment flag, remembers the arguments and
    // enters the module (guide first) for a segment member whose guide is not finished; otherwise
    // hands back through pDelCheckOver (may be empty).
    void StartGame(std::function<void()> pDelCheckOver, bool pIsMMOUser, int pDiamond, int pLevel);
    // Opens the module with the host's current gems and level, which become the record's copies.
    void Enter(int pDiamond, int pGameLevel);
    // One won level: every DailyLevel record's progress + 1.
    void PassLevel();
    // The gems granted for winning level pLevel while holding pDiamond; changes nothing.
    int GetRewardDiamondOfLevel(int pDiamond, int pLevel) const;

    // The module's own first-load sequence (the host game never calls it).
    void Init(std::function<void()> pDelInitDone);
    void Exit();
    // Only while the module is shown.
    void ShowTip(const std::string& pTipString);
    void LogEvent(std::string_view pEvent);
    // One watched advert: WatchAds and DailyAds progress + 1, RiseRank + 50.
    void WatchAdSuccessfully();

    // Handlers, the targets of the module's actions and listeners.
    void CheckGuide();
    void OnLoadOver();
    void UpdateDiamond(int pDiamond);
    void UpdateLevel(int pLevel);
    void OpenMoreGames();
    void WatchAd();
    void OnGuideOver();

    // The segment flag, kept in the stored settings; written at once.
    bool mIsMMOUser() const;
    void SetmIsMMOUser(bool value);
    bool IsGuideFinished() const;
    // The screen manager among the module object's descendants (switched-off ones included); looked
    // up until found. None (logged) when the template lacks it.
    MMOUIManager* UIMgr();

    void OnDestroy() override;

    // The last StartGame's gems and level, entered by CheckGuide; readable so a host can check
    // what its level load reported.
    int mDiamond = 0;
    int mLevel = 0;

  private:
    void RunCheckOver();

    std::function<void()> DelInitOver;
    std::function<void()> mDelCheckOver;
    bool mIsShown = false;
    engine::Ref<MMOUIManager> mUIMgr;
};

}  // namespace rewardtasks
