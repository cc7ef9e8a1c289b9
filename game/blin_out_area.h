#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace game {

// Pulses an image's alpha between 1.0 and 0.5 at `Speed` per second (each turn may overshoot by one
// frame's step); the image's colour is otherwise kept.
class BlinOutArea : public engine::Component {
  public:
    engine::Ref<engine::Image> Img;
    float Speed = 1.0f;
    float mAlphaStep = 0;

    void Start() override;
    void Update() override;
};

}  // namespace game
