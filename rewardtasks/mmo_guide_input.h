#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/input_field.h"
#include "rewardtasks/mmo_guide_step.h"

namespace rewardtasks {

// A guide step done by entering a name that is not empty. Its input shows 0.3 s after the step is
// switched on.
class MMOGuideInput : public MMOGuideStep {
  public:
    static constexpr const char* kClassName = "MMOGuideInput";
    static constexpr const char* kDelayShowMethod = "DelayShow";
    static constexpr float kShowDelay = 0.3f;

    engine::Ref<engine::InputField> mIptUsername;

    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void DelayShow();
    void OnInputEnd(const std::string& pStr);

    std::string InputStr() const;
};

}  // namespace rewardtasks
