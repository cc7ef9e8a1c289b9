#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/tween/tween.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_ui_base.h"

namespace rewardtasks {

// The loading screen of the module's first-load handshake: a simulated bar that creeps toward 93 %
// to 97 %, runs the host's init-done action, and completes when the host starts the game.
class MMOUILoading : public MMOUIBase {
  public:
    static constexpr const char* kClassName = "MMOUILoading";
    static constexpr float kCreepMin = 0.93f;
    static constexpr float kCreepMax = 0.97f;
    static constexpr float kFirstCreepTime = 10;
    static constexpr float kCreepTime = 1;
    static constexpr float kFinishTime = 0.5f;

    std::function<void()> DelInitOver;
    std::function<void()> DelLoadOver;
    engine::Ref<engine::GameObject> mGobFirstSign;
    engine::Ref<engine::Text> mTxtProgress;
    engine::Ref<engine::Image> mImgProgress;

    void OnInit() override;
    void OnOpen() override;
    // Cuts the creep short (its end action never runs) and completes the bar in 0.5 s.
    void FinishRest();
    void UpdateText();
    void OnInitOver();
    void OnLoadOver();

    bool IsMoving() const;

  private:
    engine::Ref<engine::Tween> mTweener;
};

}  // namespace rewardtasks
