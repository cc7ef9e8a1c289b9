#pragma once
#include <functional>

#include "engine/scene/component.h"

namespace rewardtasks {

// One step of the first-run guide; DelExcute tells the guide that the step is done.
class MMOGuideStep : public engine::Component {
  public:
    static constexpr const char* kClassName = "MMOGuideStep";

    std::function<void()> DelExcute;
};

}  // namespace rewardtasks
