#pragma once
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Animator;
}

namespace game {

class ColorChangeObj;
class HidingObj;
class PlayerController;

// A captive in a cage. The player's touch frees it; it then follows the player's trail while the
// joystick is held, hides in cover and blends into coloured walls on its own, and can be killed by a
// guard (then it is caged again and may be freed once more).
class Hostage : public engine::Component {
  public:
    engine::vec3 target{0};
    bool safe = false;
    engine::Ref<PlayerController> player;  // template value; the live player is PlayerController.Instance
    float speed = 0;
    engine::Ref<engine::Animator> mAnimator;
    std::vector<engine::Ref<HidingObj>> mCovers;
    bool hide = false;
    bool dead = false;
    engine::Ref<engine::GameObject> mCage;  // the object of the Cage
    std::string hostageCode;
    int renzhiIndex = 0;

    void Awake() override;
    void Start() override;
    void Update() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnTriggerExit(engine::GameObject& other) override;

    void Dead();
    void Hide(HidingObj& ho);
    void LeaveHide(HidingObj& ho);
    void ToChangeColor(ColorChangeObj& cco);
    void LeaveChangeColor();

  private:
    void rescue(PlayerController& by);
    void showMeshes(bool shown);
    engine::Ref<engine::GameObject> mModel;
};

}  // namespace game
