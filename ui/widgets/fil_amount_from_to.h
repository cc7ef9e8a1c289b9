#pragma once
#include <functional>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/widgets/from_to_run.h"

namespace engine {
class Image;
}

namespace ui {

// Runs the fill of the image on its object from one value to another on real time, then calls back.
class FilAmountFromTo : public engine::Component {
  public:
    void DoAmin(float from, float to, float time, std::function<void()> callBack = nullptr);
    bool isPlaying() const { return run_.IsPlaying; }

    void Update() override;

  private:
    FromToRun run_;
    engine::Ref<engine::Image> image_;
};

}  // namespace ui
