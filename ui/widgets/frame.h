#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Image;
}

namespace ui {

// Plays a list of atlas pictures on the image of its object at FramePerSecond pictures per second of
// frame time, from its first frame; at the last picture it loops with Loop, else stays there. At most
// one picture advances per frame.
class Frame : public engine::Component {
  public:
    std::vector<std::string> Frames;
    float FramePerSecond = 24;
    bool Loop = false;

    int index() const { return Index; }

    void Start() override;
    void Update() override;

  private:
    void Show(int index);
    float Elapsed = 0;
    int Index = 0;
    engine::Ref<engine::Image> Target;
    bool warned_ = false;
};

}  // namespace ui
