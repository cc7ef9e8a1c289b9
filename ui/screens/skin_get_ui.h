#pragma once
#include <any>
#include <string>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "ui/screens/ui_base.h"

namespace ui {

class Rotater;
struct PointerEventData;

// The skin reveal: one skin as a turning 3D model. Opened with a skin on offer it keeps the skin
// pending and lets the player claim it for a rewarded advert; opened in bought mode it completes the
// shop's purchase and closes at once.
class SkinGetUI : public UIBase {
  public:
    // SkinPoint's child under which the model is placed.
    static constexpr const char* kModelChild = "Model";
    static constexpr float kDegreesPerPixel = -0.5f;

    engine::Ref<engine::Transform> CloseBtn;
    engine::Ref<engine::Transform> ConfirmBtn;
    engine::Ref<engine::Transform> Mask;
    engine::Ref<engine::Transform> SkinPoint;

    void OnOpen(const ScreenArgs& param) override;
    void Update() override;

    void onConfirmBtnClicked(engine::Transform* trans, const std::any& param);
    void onCloseBtnClicked(engine::Transform* trans, const std::any& param);
    void AdsCallback(bool isSuccess);
    void onMaskPress(const PointerEventData& e);
    void onMaskRelease(const PointerEventData& e);
    void onMaskDrag(const PointerEventData& e);

    const std::string& skin() const { return skin_; }
    engine::GameObject* preview() const { return preview_.get(); }

  private:
    Rotater* rotater() const;
    void resetLevel() const;

    std::string skin_;
    engine::Ref<engine::GameObject> preview_;
};

}  // namespace ui
