#pragma once
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace ui {

// Grows the fill of the image on its object at Speed per second of frame time, from every switch-on,
// once DelayTime of real time has passed; it ends when the fill reaches 1 (or 0 for a speed of 0 or
// less). The image keeps its fill within 0..1.
class ImageAnim : public engine::Component {
  public:
    float Speed = 1.0f;
    float DelayTime = 0;

    bool isPlaying() const { return IsPlaying; }

    void OnEnable() override;
    void Update() override;

  private:
    float StartTime = 0;
    bool IsPlaying = false;
};

}  // namespace ui
