#pragma once
#include <functional>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/transform.h"

namespace ui {

// The reward-multiplier needle: while rolling it sweeps between the bounds of mRollArea and reports
// the multiplier of the zone its distance from the track's centre falls in (3, 2, 1.5, else 1).
class MultipleRoller : public engine::Component {
  public:
    std::function<void(float)> DelRolling;
    engine::Ref<engine::Transform> mRctNeedle;
    engine::vec2 mRollArea{0};
    engine::vec2 m3XArea{0};
    engine::vec2 m2XArea{0};
    engine::vec2 m1_5XArea{0};
    float mRollSpeed = 600;
    bool IsRolling = false;

    void SetMultiple();
    static bool IsInArea(float pVal, engine::vec2 pArea) { return pArea.x <= pVal && pVal < pArea.y; }
    float multiple() const { return multiple_; }
    int direction() const { return direction_; }

    void Update() override;

  private:
    float multiple_ = 1;
    int direction_ = 1;
    bool warned_ = false;
};

}  // namespace ui
