/*
 * Settles a won level, shows what it earns and pays it out. OnOpen does the bookkeeping at once,
 * raising the level and play count before a button is pressed, and puts the reward into offerGems_
 * and offerCoins_, which the roller can change through onMultiple. Both buttons end in payOut,
 * which sets paid_, stores the amounts and schedules NoThanksCloseUI to load the next level.
 * Alongside this the skin bar moves one step, and a full bar can open the skin reveal, for which
 * the close waits.
 */
#include "ui/screens/finish_ui.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/game_manager.h"
#include "game/player_data.h"
#include "game/screen_names.h"
#include "game/skin_manager.h"
#include "rewardtasks/mmo_module.h"
#include "sdk/ads_utils.h"
#include "sdk/nbg_sdk_manager.h"
#include "ui/hud/diamond_bar.h"
#include "ui/screens/level_leftovers.h"
#include "ui/screens/screen_nodes.h"
#include "ui/screens/screen_texts.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/click_listener.h"
#include "ui/widgets/fil_amount_from_to.h"
#include "ui/widgets/multiple_roller.h"
#include "ui/widgets/percent_text_anim.h"

namespace ui {

using engine::Log;
using game::PlayerData;

namespace {
constexpr const char* kScreen = "FinishUI";

// A missing GameManager gives false: the claim then needs an advert, and the decline button
// appears on every level.
bool IsMMOUser() {
    game::GameManager* gm = game::GameManager::Instance.get();
    if (!gm) Log::Error("FinishUI: no GameManager; the player counts as outside the reward-task segment");
    return gm && gm->IsMMOUser;
}
}  // namespace

void FinishUI::OnOpen(const ScreenArgs& param) {
    UIBase::OnOpen(param);
    PlayerData& data = PlayerData::Instance();
    rewardtasks::MMOModule* module = rewardtasks::MMOModule::Instance();
    // Asked before the level goes up and before PassLevel, so the reward is that of the level just
    // won. Without the module gemCount keeps its initial 0.
    if (module)
        gemCount = module->GetRewardDiamondOfLevel(data.CurGem(), data.CurLevel());
    else
        Log::Error("FinishUI: the reward-task module is unavailable; no gems are offered");
    sdk::NBGSDKManager* sdk = nodes::Sdk(kScreen);
    if (sdk) {
        sdk->LevelEnd(data.CurLevel(), sdk::StageResult::StageSucc);
        sdk->LogRewardAdBtnShow(texts::kWinClaimPos);
    }
    Log::Debug(data.CurLevel(), texts::kWinLogSuffix);
    // Kept apart from CurLevel, which is raised further down. After a win on level 3, wonLevel_
    // stays 3 while CurLevel becomes 4, so the caption and freeClaim still go by the level just
    // played.
    wonLevel_ = data.CurLevel();

    const bool member = IsMMOUser();
    const bool fixed = wonLevel_ <= kLastFixedLevel;
    if (fixed) {
        if (MultipleRoller* r = roller.get())
            r->gameObject().SetActive(false);
        else
            Log::Error("FinishUI: the roller is not set");
        offerGems_ = gemCount;
        offerCoins_ = kFixedCoins;
    } else if (MultipleRoller* r = roller.get()) {
        engine::Ref<FinishUI> self(this);
        r->DelRolling = [self](float m) {
            if (FinishUI* s = self.get()) s->onMultiple(m);
        };
        r->IsRolling = true;
        offerGems_ = gemCount;
        offerCoins_ = kRollerBaseCoins;
    } else {
        Log::Error("FinishUI: the roller is not set; the base reward is offered");
        offerGems_ = gemCount;
        offerCoins_ = kRollerBaseCoins;
    }
    // Where the claim is free, the decline button is not brought up. In the other cases it is
    // hidden below and appears after 2 s.
    if (!(member && fixed)) Invoke("delayShowNoThanks", kNoThanksDelay);
    if (member && !fixed) nodes::SetActive(playIcon, true, kScreen);
    if (member && fixed) nodes::SetActive(playIcon, false, kScreen);

    if (sdk && sdk->IsReadyNativeAd()) {
        sdk::NativeAdRect rect{};
        if (auto* r = dynamic_cast<engine::RectTransform*>(nativeAD.get())) {
            rect.worldCorners = r->GetWorldCorners();
        } else {
            Log::Error("FinishUI: nativeAD is not a layout rectangle");
        }
        sdk->ShowNative(rect, nullptr, texts::kWinNativePos);
    }
    // SaturatingAdd holds a count at the int limit instead of letting it overflow.
    data.SetCurLevel(engine::SaturatingAdd(data.CurLevel(), 1));
    data.SetplayCounts(engine::SaturatingAdd(data.playCounts(), 1));
    if (module) module->PassLevel();

    engine::Ref<FinishUI> self(this);
    ClickListener::AddCallBack(AdsBtn.get(), [self](engine::Transform* t, const std::any& p) {
        if (FinishUI* s = self.get()) s->onAdsBtnClicked(t, p);
    });
    ClickListener::AddCallBack(NoThanksBtn.get(), [self](engine::Transform* t, const std::any& p) {
        if (FinishUI* s = self.get()) s->onNoThanksBtnClicked(t, p);
    });
    const std::string caption = nodes::LevelCaption(wonLevel_);
    nodes::SetText(LevelTxt, caption, kScreen);
    nodes::SetText(LevelTxtShadow, caption, kScreen);
    if (DiamondBar* d = diamond.get()) d->InitBar(data.CurGem());
    if (DiamondBar* c = cash.get()) c->InitBar(data.CurGold());
    showOffer();
    nodes::SetActive(NoThanksBtn, false, kScreen);

    if (game::SkinManager::Instance().IsAllSkinUnlocked()) {
        nodes::SetActive(SkinRoot, false, kScreen);
    } else {
        nodes::SetActive(SkinRoot, true, kScreen);
        const float progress = data.CurSkinProgress();
        if (engine::Image* bar = SkinUnlockProgress.get()) bar->SetFillAmount(progress);
        // Whole percent, rounded down: 0.4 shows as 40 and 0.995 as 99, so a bar just short of
        // full does not read 100.
        nodes::SetText(SkinUnlockProgressTxt,
                       std::to_string(static_cast<int>(std::floor(progress * 100))) +
                           std::string(PercentTextAnim::kSuffix),
                       kScreen);
        Invoke("delayDoSkinAnim", kSkinStepDelay);
    }
    // The level has been raised above, so 2 means that level 1 was just won.
    if (data.CurLevel() == 2 && sdk) sdk->Review();
}

bool FinishUI::freeClaim() const {
    return wonLevel_ <= kLastFixedLevel && IsMMOUser();
}

// Both amounts come from the base values, not from the last offer, so successive multipliers do
// not build on each other: with 15 gems, m = 1.5 gives 150 coins and 22 gems, and a following m =
// 2 gives 200 and 30.
void FinishUI::onMultiple(float m) {
    offerCoins_ = static_cast<int>(static_cast<float>(kRollerBaseCoins) * m);
    // 1.5 times an odd amount is truncated; what shows is what a claim pays.
    offerGems_ = static_cast<int>(static_cast<float>(gemCount) * m);
    showOffer();
}

void FinishUI::showOffer() {
    nodes::SetText(GemBtnTxt, std::to_string(offerGems_), kScreen);
    nodes::SetText(AdsReward, std::to_string(offerCoins_), kScreen);
}

void FinishUI::onAdsBtnClicked(engine::Transform*, const std::any&) {
    if (paid_) return;
    if (freeClaim()) {
        AdsCallback(true);
        return;
    }
    sdk::NBGSDKManager* sdk = nodes::Sdk(kScreen);
    if (!sdk || !sdk->IsReadyRewardAd()) return;
    // Goes false before the advert starts, because AdsCallback pays offerGems_ and offerCoins_ as
    // they stand when the result arrives.
    if (MultipleRoller* r = roller.get()) r->IsRolling = false;
    engine::Ref<FinishUI> self(this);
    sdk::AdsUtils::PlayReward(
        sdk::NBGRVPositionName::RV_Get_Revive,
        [self](bool ok) {
            if (FinishUI* s = self.get()) s->AdsCallback(ok);
        },
        engine::Ref<engine::Component>(this));
}

void FinishUI::AdsCallback(bool isSuccess) {
    if (!isSuccess || paid_) return;
    payOut(offerGems_, offerCoins_);
}

void FinishUI::onNoThanksBtnClicked(engine::Transform*, const std::any&) {
    if (paid_) return;
    payOut(0, kDeclineCoins);
}

void FinishUI::payOut(int gems, int coins) {
    // Set first: from here on both buttons and a late AdsCallback return early, so the amounts are
    // not added again during the 2 s before the close.
    paid_ = true;
    nodes::SetActive(mask, true, kScreen);
    PlayerData& data = PlayerData::Instance();
    if (gems > 0) data.SetCurGem(engine::SaturatingAdd(data.CurGem(), gems));
    data.SetCurGold(engine::SaturatingAdd(data.CurGold(), coins));
    leftovers::RecycleDroppedCoins();
    // The gold is already stored; the flight only shows it, with the new total as its end value.
    // Without an AdsBtn it starts from the origin.
    if (DiamondBar* c = cash.get()) {
        engine::vec3 from = AdsBtn ? AdsBtn->position() : engine::vec3(0);
        c->FlyDiamond(from, coins, data.CurGold());
    }
    Invoke("NoThanksCloseUI", kCloseDelay);
}

void FinishUI::delayShowNoThanks() {
    nodes::SetActive(NoThanksBtn, true, kScreen);
}

// The skin check comes about 1.3 s after opening (0.5 s delay, 0.8 s fill) and the earliest close
// at 2 s, so a reveal is normally open by the time this looks for it. While it is, each pass only
// schedules the next one.
void FinishUI::NoThanksCloseUI() {
    if (UIManager::Instance().IsUIOpened(game::screens::kSkinGetUI)) {
        Invoke("NoThanksCloseUI", kRevealWaitStep);
        return;
    }
    sdk::NBGSDKManager* sdk = nodes::Sdk(kScreen);
    if (sdk) sdk->RemoveNative();
    UIManager::Instance().Close(game::screens::kFinishUI, {});
    if (game::GameManager* gm = game::GameManager::Instance.get())
        gm->LoadLevel(PlayerData::Instance().CurLevel());
    else
        Log::Error("FinishUI: no GameManager to load the next level");
    if (sdk && sdk->IsReadyInterstitialAd())
        sdk::AdsUtils::PlayInterstitial(sdk::NBGIVAdPositionName::Game_Autoiv, true, nullptr);
}

void FinishUI::delayDoSkinAnim() {
    PlayerData& data = PlayerData::Instance();
    const float from = data.CurSkinProgress();
    const float stored = from + kSkinStep;
    // Saved before the animation starts, so the step counts even if the screen closes halfway.
    // From 0.8 it stores 1.0; a full bar that found no skin to offer goes from 1.0 to 1.2, and the
    // cap below ends the drawn value at 1.
    data.SetCurSkinProgress(stored);
    const float to = std::min(stored, 1.0f);
    engine::Ref<FinishUI> self(this);
    auto* fill =
        SkinUnlockProgress ? SkinUnlockProgress->gameObject().GetComponent<FilAmountFromTo>() : nullptr;
    auto* percent =
        SkinUnlockProgressTxt ? SkinUnlockProgressTxt->gameObject().GetComponent<PercentTextAnim>() : nullptr;
    if (percent)
        percent->DoAmin(from, to, kSkinFillTime);
    else
        Log::Error("FinishUI: the skin bar's text has no PercentTextAnim");
    if (fill) {
        fill->DoAmin(from, to, kSkinFillTime, [self] {
            if (FinishUI* s = self.get()) s->onSkinAnimFinish();
        });
    } else {
        Log::Error("FinishUI: the skin bar has no FilAmountFromTo; the offer check runs at once");
        onSkinAnimFinish();
    }
}

void FinishUI::onSkinAnimFinish() {
    PlayerData& data = PlayerData::Instance();
    if (data.CurSkinProgress() < 1) return;
    const std::string skin = game::SkinManager::Instance().GetRandomUnlockedSkin();
    // With no skin to offer, the progress is left full and the next step checks again. It is reset
    // only once a skin is at hand, and any part above 1 is dropped.
    if (skin.empty()) return;
    data.SetCurSkinProgress(0);
    UIManager::Instance().Open(game::screens::kSkinGetUI,
                               {std::string(skin), std::string(texts::kOfferMarker)});
    // The native advert goes as the reveal opens over this screen; NoThanksCloseUI calls
    // RemoveNative again on the way out.
    if (sdk::NBGSDKManager* sdk = nodes::Sdk(kScreen)) sdk->RemoveNative();
}

}  // namespace ui
