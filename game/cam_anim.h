#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

// The intro camera move. Not built yet: the cameras issue fills it in.
class CamAnim : public engine::Component {
  public:
    static engine::Ref<CamAnim> Instance;
    void Awake() override { Instance = this; }
};

}  // namespace game
