#pragma once
#include <any>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "ui/screens/ui_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace ui {

class DiamondBar;
class MultipleRoller;

// The win screen: settles the level (level end report, level and play count up, the reward-task
// module's pass, the skin bar's step), offers the level's coins and gems for a rewarded advert (free
// in the first three levels for the reward-task segment) or 100 coins for declining, then loads the
// next level and shows an interstitial when one is ready. It pays out once.
class FinishUI : public UIBase {
  public:
    static constexpr int kFixedCoins = 200;
    static constexpr int kDeclineCoins = 100;
    static constexpr int kRollerBaseCoins = 100;
    static constexpr int kLastFixedLevel = 3;
    static constexpr float kNoThanksDelay = 2.0f;
    static constexpr float kSkinStepDelay = 0.5f;
    static constexpr float kCloseDelay = 2.0f;
    // While the skin reveal this screen opened is still up, the close and the next level wait in
    // steps of this much game time: the reveal is dealt with over the win screen, and the next
    // level's main screen never opens on top of it.
    static constexpr float kRevealWaitStep = 0.1f;
    static constexpr float kSkinStep = 0.2f;
    static constexpr float kSkinFillTime = 0.8f;

    engine::Ref<engine::Text> LevelTxt;
    engine::Ref<engine::Text> LevelTxtShadow;
    engine::Ref<engine::Text> GemBtnTxt;
    engine::Ref<engine::Text> AdsReward;
    engine::Ref<engine::Image> SkinUnlockProgress;
    engine::Ref<engine::Text> SkinUnlockProgressTxt;
    engine::Ref<engine::Transform> AdsBtn;
    engine::Ref<engine::Transform> NoThanksBtn;
    engine::Ref<engine::Transform> SkinRoot;
    engine::Ref<engine::Transform> playIcon;
    engine::Ref<MultipleRoller> roller;
    engine::Ref<DiamondBar> diamond;
    engine::Ref<DiamondBar> cash;
    engine::Ref<engine::Transform> mask;
    engine::Ref<engine::Transform> nativeAD;

    void OnOpen(const ScreenArgs& param) override;

    void onAdsBtnClicked(engine::Transform* trans, const std::any& param);
    void onNoThanksBtnClicked(engine::Transform* trans, const std::any& param);
    void AdsCallback(bool isSuccess);
    void delayShowNoThanks();
    void delayDoSkinAnim();
    void NoThanksCloseUI();
    void onSkinAnimFinish();
    void onMultiple(float m);

    int gemCount = 0;
    int wonLevel() const { return wonLevel_; }
    int gemsOnOffer() const { return offerGems_; }
    int coinsOnOffer() const { return offerCoins_; }
    bool paid() const { return paid_; }

  private:
    bool freeClaim() const;
    void showOffer();
    void payOut(int gems, int coins);

    int wonLevel_ = 0;
    int offerGems_ = 0;
    int offerCoins_ = 0;
    bool paid_ = false;
};

}  // namespace ui
