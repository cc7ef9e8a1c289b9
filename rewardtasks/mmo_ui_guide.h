#pragma once
#include <functional>
#include <vector>

#include "engine/core/ref.h"
#include "rewardtasks/mmo_ui_base.h"

namespace rewardtasks {

class MMOGuideStep;

// The first-run guide: its direct children are its steps, switched on one at a time in child order.
// Each completed step runs its action; passing the last step finishes the guide in the record.
class MMOUIGuide : public MMOUIBase {
  public:
    static constexpr const char* kClassName = "MMOUIGuide";

    std::function<void()> DelGuideOver;

    void OnInit() override;
    // Starts over at step 0, whatever step a part-way close left showing.
    void OnOpen() override;
    // The current step is done.
    void OnStepExcute();
    void ExcuteByIndex(int pIndex);

    int CurrentStep() const { return mIndex; }
    // One entry per direct child, none where the child has no step.
    std::vector<MMOGuideStep*> Steps() const;

  private:
    MMOGuideStep* StepAt(int index) const;
    // Only the step that is showing may complete.
    void OnStepExcuteFrom(int index);

    std::vector<engine::Ref<MMOGuideStep>> mSteps;
    int mIndex = 0;
};

}  // namespace rewardtasks
