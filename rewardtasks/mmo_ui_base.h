#pragma once
#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"

namespace rewardtasks {

// Base of every module screen. Screens live under the module's MMOUIManager from the start and are
// opened and closed by switching them on and off, so they keep their fields between openings.
// OnInit runs once, when the screen first comes to life, after the notch inset.
class MMOUIBase : public engine::Component {
  public:
    // Device models that start with this prefix carry "<major>,<minor>" after it.
    static constexpr const char* kDeviceModelPrefix = "Phone";
    static constexpr float kDefaultInset = 80;
    // Height over width of the tall notched screens that the model test does not name.
    static constexpr double kNotchRatio = 2.1653333;
    static constexpr double kNotchRatioTolerance = 0.01;

    std::function<void()> DelClose;  // run by OnClose; no module code sets it
    bool IsStack = true;
    bool AdaptIphoneX = true;

    void Awake() override;

    virtual void OnInit() {}
    virtual void OnOpen() {}
    virtual void OnFocus(bool /*pFocus*/) {}
    virtual void OnClose();

    bool IsOpened() const;
    // The notch test on this device's model text and screen size.
    static bool IsIphoneX();
    static bool IsIphoneX(std::string_view model, int width, int height);
    // Closes this screen through the module's screen manager.
    void Close();
    // Adds pDel to the button's click listeners; earlier listeners stay. A missing button is logged.
    void BindBtn(engine::Button* pBtn, std::function<void()> pDel);

  protected:
    engine::Ref<engine::RectTransform> mRect;  // cached when the inset is applied
    float mInset = kDefaultInset;
};

}  // namespace rewardtasks
