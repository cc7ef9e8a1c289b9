#pragma once
#include "engine/core/math.h"
#include "engine/render/renderer.h"
#include "engine/scene/component.h"

namespace engine {

// The scene's directional light: it shines along its transform's forward. The latest enabled light
// wins; with none the renderer uses a warm light from the upper left.
class Light : public Component {
  public:
    Color color{1.0f, 0.93f, 0.82f, 1.0f};
    float intensity = 0.6f;
    Color ambient{0.42f, 0.44f, 0.50f, 1.0f};

    ~Light() override;
    void OnEnable() override;
    void OnDisable() override;
    // The setup of the current light, or the default.
    static LightSetup Current();

  private:
    bool registered_ = false;
};

}  // namespace engine
