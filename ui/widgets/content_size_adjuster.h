#pragma once
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace ui {

// Refits a node whose size has moved away from its size at switch-on: the node's own content-size
// fitter, then a horizontal or vertical layout group on its parent. The reference size is taken only
// at switch-on, so once the size has changed the refit runs every frame.
class ContentSizeAdjuster : public engine::Component {
  public:
    static constexpr float kSameSizeSquared = 1e-10f;

    void OnEnable() override;
    void Update() override;

  private:
    engine::vec2 size_{0};
};

}  // namespace ui
