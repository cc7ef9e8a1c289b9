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

// The screen after a capture: reports the failed level, counts down 5 s while a heart drains and
// offers one revive for a rewarded advert (asked for by itself when the countdown ends untouched);
// declining restarts the level with an interstitial. A second loss after a revive restarts at once.
class FailUI : public UIBase {
  public:
    static constexpr int kCountdown = 5;
    static constexpr float kNoThanksDelay = 2.0f;
    static constexpr float kReviveRefill = 0.5f;

    engine::Ref<engine::Text> LevelTxt;
    engine::Ref<engine::Text> LevelTxtShadow;
    engine::Ref<engine::Text> MoneyTxt;
    engine::Ref<engine::Text> GemTxt;
    engine::Ref<engine::Transform> AdsBtn;
    engine::Ref<engine::Transform> NothanksBtn;
    engine::Ref<engine::Image> Heart;
    engine::Ref<engine::Text> Toast;

    void OnOpen(const ScreenArgs& param) override;

    void onAdsBtnClicked(engine::Transform* trans, const std::any& param);
    void onNoThanksBtnClicked(engine::Transform* trans, const std::any& param);
    void ClaimTimer();
    void delayShowNoThanks();
    void toAlive(bool isSuccess);
    void onAliveAnimFinish();
    void DestoryCage();

    int secondsLeft() const { return seconds_; }
    bool reviveAsked() const { return !notAsked_; }

  private:
    void showCountdown();

    int seconds_ = kCountdown;
    bool notAsked_ = true;
    bool restarted_ = false;
};

}  // namespace ui
