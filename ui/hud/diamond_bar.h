#pragma once
#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Camera;
}

namespace ui {

class ResShower;

// The front the screens use for a currency counter; it decides how many coin images fly.
class DiamondBar : public engine::Component {
  public:
    std::function<void()> DelDiamondRefresh;
    engine::Ref<ResShower> mDiamondShower;
    // Divides an added amount before the counter shows and steps it.
    int mFlyDelta = 1;
    int mFlyMin = 1;
    int mFlyMax = 20;

    void InitBar(int pDiamond, engine::Camera* pMainCam = nullptr, engine::Camera* pUICam = nullptr);
    // Flies pAdd clamped to [mFlyMin, mFlyMax] images (never fewer than mFlyMin) from pPos.
    void FlyDiamond(engine::vec3 pPos, int pAdd, int pFinalDiamond);
    void RefreshDiamond(int pDiamond);
    void PopDiamond(int pDelta, int pFinalDiamond);
    void NotifyDiamondRefresh();

  private:
    // The counter, or null with an error naming this bar.
    ResShower* Shower();
};

}  // namespace ui
