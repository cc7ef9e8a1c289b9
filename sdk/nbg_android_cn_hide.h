#pragma once
#include "engine/scene/component.h"

namespace sdk {

// Keeps its object visible only in the GooglePlay channel; decides once, when it comes to life.
class NBGAndroidCNHide : public engine::Component {
  public:
    void Awake() override;
};

}  // namespace sdk
