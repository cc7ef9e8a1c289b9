#pragma once
#include <functional>
#include <string_view>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "ui/widgets/from_to_run.h"

namespace engine {
class Text;
}

namespace ui {

// Counts the text on its object from one fraction to another on real time, as a whole percentage
// (the value times 100, rounded down) followed by the percent suffix, then calls back.
class PercentTextAnim : public engine::Component {
  public:
    static constexpr std::string_view kSuffix = "%";

    void DoAmin(float from, float to, float time, std::function<void()> callBack = nullptr);
    bool isPlaying() const { return run_.IsPlaying; }

    void Update() override;

  private:
    FromToRun run_;
    engine::Ref<engine::Text> text_;
};

}  // namespace ui
