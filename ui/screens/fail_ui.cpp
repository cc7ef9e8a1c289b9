/*
 * Runs the failed-level screen up to one of two ends, a revive or a restart. OnOpen starts a
 * one-second timer and a heart drain of the same length; the advert button, or the timer on
 * reaching zero, leads to PlayReward, then toAlive, a short heart refill and onAliveAnimFinish,
 * which closes the screen. The decline button leads to onNoThanksBtnClicked, which reloads the
 * level. HasRevived in PlayerData carries a used revive over to the next loss.
 */
#include "ui/screens/fail_ui.h"

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "game/device_language.h"
#include "game/game_manager.h"
#include "game/player_controller.h"
#include "game/player_data.h"
#include "game/screen_names.h"
#include "sdk/ads_utils.h"
#include "sdk/nbg_sdk_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/level_leftovers.h"
#include "ui/screens/popup_tips_panel.h"
#include "ui/screens/screen_nodes.h"
#include "ui/screens/screen_texts.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/click_listener.h"
#include "ui/widgets/fil_amount_from_to.h"

namespace ui {

using engine::Log;
using game::PlayerData;

namespace {
constexpr const char* kScreen = "FailUI";

// Returns null both for an unset heart and for one without the animation component; callers then
// go on without the animation.
FilAmountFromTo* HeartAnim(engine::Image* heart) {
    auto* a = heart ? heart->gameObject().GetComponent<FilAmountFromTo>() : nullptr;
    if (!a) Log::Error("FailUI: the heart has no FilAmountFromTo");
    return a;
}
}  // namespace

void FailUI::OnOpen(const ScreenArgs& param) {
    UIBase::OnOpen(param);
    // With the revive used up, control goes to the restart before StageFail is reported, a timer
    // started or a button set up. onNoThanksBtnClicked clears the flag, which gives the new try
    // its own revive.
    if (PlayerData::Instance().HasRevived) {
        onNoThanksBtnClicked(nullptr, {});
        return;
    }
    seconds_ = kCountdown;
    PlayerData& data = PlayerData::Instance();
    if (auto* sdk = nodes::Sdk(kScreen)) sdk->LevelEnd(data.CurLevel(), sdk::StageResult::StageFail);
    const std::string caption = nodes::LevelCaption(data.CurLevel());
    nodes::SetText(LevelTxt, caption, kScreen);
    nodes::SetText(LevelTxtShadow, caption, kScreen);
    showCountdown();
    // Drops a ClaimTimer left from an earlier opening; two at once would take two steps a second.
    CancelInvoke("ClaimTimer");
    InvokeRepeating("ClaimTimer", 1.0f, 1.0f);
    nodes::SetText(MoneyTxt, std::to_string(data.CurGold()), kScreen);
    nodes::SetText(GemTxt, std::to_string(data.CurGem()), kScreen);
    if (FilAmountFromTo* heart = HeartAnim(Heart.get())) heart->DoAmin(1, 0, static_cast<float>(kCountdown));
    engine::Ref<FailUI> self(this);
    ClickListener::AddCallBack(AdsBtn.get(), [self](engine::Transform* t, const std::any& p) {
        if (FailUI* s = self.get()) s->onAdsBtnClicked(t, p);
    });
    ClickListener::AddCallBack(NothanksBtn.get(), [self](engine::Transform* t, const std::any& p) {
        if (FailUI* s = self.get()) s->onNoThanksBtnClicked(t, p);
    });
    Invoke("delayShowNoThanks", kNoThanksDelay);
    if (auto* sdk = nodes::Sdk(kScreen)) sdk->LogRewardAdBtnShow(texts::kRevivePos);
}

void FailUI::showCountdown() {
    nodes::SetText(
        Toast,
        nodes::Format(game::DeviceLanguage::IsChinese() ? texts::kCountdownChinese : texts::kCountdownOther,
                      seconds_),
        kScreen);
}

// First runs 1 s after opening: seconds_ goes 4, 3, 2, 1 and reaches 0 on the fifth tick, 5 s in,
// when the heart's drain ends too.
void FailUI::ClaimTimer() {
    --seconds_;
    showCountdown();
    if (seconds_ > 0) return;
    nodes::SetText(Toast, "", kScreen);
    DestoryCage();
    CancelInvoke("ClaimTimer");
    // Skipped if the advert button was pressed earlier, so the end of the countdown does not ask a
    // second time.
    if (notAsked_) onAdsBtnClicked(nullptr, {});
}

void FailUI::delayShowNoThanks() {
    nodes::SetActive(NothanksBtn, true, kScreen);
}

void FailUI::onAdsBtnClicked(engine::Transform*, const std::any&) {
    notAsked_ = false;
    auto* sdk = nodes::Sdk(kScreen);
    if (!sdk || !sdk->IsReadyRewardAd()) {
        PopupTipsPanel::PopupTips("");
        return;
    }
    // A result that arrives after the screen is gone revives nobody.
    engine::Ref<FailUI> self(this);
    sdk::AdsUtils::PlayReward(
        sdk::NBGRVPositionName::RV_Get_Revive,
        [self](bool ok) {
            if (FailUI* s = self.get(); s && ok) s->toAlive(true);
        },
        engine::Ref<engine::Component>(this));
}

void FailUI::toAlive(bool isSuccess) {
    // restarted_ covers a reward that comes in after the player declined: the level is being
    // restarted, so HasRevived must stay false.
    if (!isSuccess || restarted_) return;
    PlayerData::Instance().HasRevived = true;
    DestoryCage();
    engine::Ref<FailUI> self(this);
    engine::Image* heart = Heart.get();
    FilAmountFromTo* anim = HeartAnim(heart);
    // Without the animation no callback will come, so the revive is finished here; otherwise the
    // screen would stay open.
    if (!anim) {
        onAliveAnimFinish();
        return;
    }
    // Starts from the present fill so the heart does not jump: at 0.4 it rises from 0.4 to 1 in
    // 0.5 s.
    anim->DoAmin(heart->fillAmount(), 1, kReviveRefill, [self] {
        if (FailUI* s = self.get()) s->onAliveAnimFinish();
    });
}

void FailUI::onAliveAnimFinish() {
    if (game::PlayerController* player = game::PlayerController::Instance.get())
        player->ToAlive();
    else
        Log::Error("FailUI: no player to revive");
    UIManager::Instance().Close(game::screens::kFailUI, {});
    if (GameUI* gameUI = GameUI::Instance.get()) {
        gameUI->gameObject().SetActive(true);
        gameUI->setWeapons();
    } else {
        Log::Error("FailUI: the in-level screen is not open");
    }
}

void FailUI::DestoryCage() {
    leftovers::HideRootCages();
}

void FailUI::onNoThanksBtnClicked(engine::Transform*, const std::any&) {
    if (restarted_) return;
    // Set before the other steps, so a second press does not load the level or raise the play
    // count again.
    restarted_ = true;
    CancelInvoke("ClaimTimer");
    DestoryCage();
    PlayerData& data = PlayerData::Instance();
    data.HasRevived = false;
    UIManager::Instance().Close(game::screens::kGameUI, {});
    UIManager::Instance().Close(game::screens::kFailUI, {});
    leftovers::RecycleDroppedCoins();
    if (game::GameManager* gm = game::GameManager::Instance.get())
        gm->LoadLevel(data.CurLevel());
    else
        Log::Error("FailUI: no GameManager to restart the level");
    data.SetplayCounts(engine::SaturatingAdd(data.playCounts(), 1));
    auto* sdk = nodes::Sdk(kScreen);
    if (sdk) sdk->LevelEnd(data.CurLevel(), sdk::StageResult::StageRetry);
    sdk::AdsUtils::PlayInterstitial(sdk::NBGIVAdPositionName::stage_end, true, nullptr);
}

}  // namespace ui
