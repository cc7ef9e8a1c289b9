#pragma once
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/time/coroutine.h"

namespace engine {
class Camera;
class GameObject;
class RectTransform;
class Text;
class Transform;
}  // namespace engine

namespace ui {

// A currency counter: an amount with an icon and a background. A fly bursts coin images out from a
// point, sends them home to the icon one after another, pops a change text and climbs the number in
// steps that always land on the final count. The shown number lives only here; the stored amount is
// the caller's. All timing is game time (tweens and a waiting routine of this object).
class ResShower : public engine::Component {
  public:
    // Put before a change of zero or more.
    static constexpr std::string_view kSignPrefix = "+";
    static constexpr float kFlyStepTime = 0.02f;

    std::function<void()> DelResRefresh;
    engine::Ref<engine::GameObject> mTplCurrency;
    engine::Ref<engine::RectTransform> mRctBg;
    engine::Ref<engine::RectTransform> mRctCurrencyIcon;
    engine::Ref<engine::Text> mTxtCurrency;
    engine::Ref<engine::Text> mTxtCurrencyChange;
    engine::Color mAddColor{0, 1, 0, 1};
    engine::Color mReduceColor{1, 0, 0, 1};
    bool mFixLength = true;
    bool mUseShort = false;

    // Cameras for the position conversion (none: the point is a screen point, the canvas an overlay);
    // the change text's home is its anchored position now.
    void Init(engine::Camera* pMainCam, engine::Camera* pUICam);
    void RefreshRes(int pCount);
    void AddCoins(int pAddCount);
    void PopResChange(int pChangedNum);
    // pFlyCount images fly; the number climbs from the shown count to pFinalCount. With no images the
    // final count shows at once.
    void FlyRes(engine::vec3 pWorldPos, int pFlyCount, int pCoinCount, int pFinalCount);
    void PunchIcon(engine::Transform& pRect);
    void ShowNotEnoughCoin();

    // Below 10,000 the decimal number; above, thousands (K), millions (M) or billions (B), with one
    // decimal (truncated) when the fraction is at least 0.1.
    static std::string NumForShort(int pNum);
    // A world point as a local point of `pRect`. Every canvas of the engine is an overlay in logical
    // pixels, so the UI camera does not change the conversion.
    static engine::vec2 GetLocalPosInRect(engine::vec3 pWorldPos, const engine::RectTransform& pRect,
                                          engine::Camera* pMainCam, engine::Camera* pUICam);

    int shownCount() const { return shownCount_; }
    int finalCount() const { return finalCount_; }

  private:
    void FlyOneCoin(engine::vec3 pWorldPos, float pDelay);
    engine::Coroutine SeperatlyAddCoin(float pFlyDelta, int pFlyCount, int pCoinCount);

    engine::Ref<engine::Camera> mainCamera_;
    engine::Ref<engine::Camera> uiCamera_;
    int shownCount_ = 0;
    int finalCount_ = 0;
    engine::vec2 changeTextHome_{0, 0};
};

}  // namespace ui
