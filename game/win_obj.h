#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace game {

// The exit: the player entering it wins and is pulled to `Center` over 0.5 s of real time, linearly.
// Every entry starts a new pull.
class WinObj : public engine::Component {
  public:
    static constexpr float kPullSeconds = 0.5f;

    engine::Ref<engine::Transform> Center;
    engine::vec3 mEntryPos{0};
    bool mPulling = false;
    float mPullStartTime = 0;

    void OnTriggerEnter(engine::GameObject& other) override;
    void Update() override;
};

}  // namespace game
