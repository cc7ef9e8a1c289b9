#pragma once
#include <string>

#include "engine/render/ui_draw_list.h"
#include "engine/scene/component.h"

namespace ui {

// Sets the Chinese or the other texture, by the device language, as the texture property `Param` of
// the node's renderer's own material.
class MultiMatTexture : public engine::Component {
  public:
    std::string Param;
    engine::TextureId CHNTex = 0;
    engine::TextureId ENTex = 0;

    void Awake() override;
};

}  // namespace ui
