#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

// Registers itself when it comes to life; a developer hook that nothing reads.
class TestObj : public engine::Component {
  public:
    static engine::Ref<TestObj> Instance;
    void Awake() override { Instance = this; }
};

}  // namespace game
