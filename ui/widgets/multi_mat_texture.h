#pragma once
#include <memory>
#include <string>

#include "engine/render/render_texture.h"
#include "engine/scene/component.h"

namespace ui {

// Sets the Chinese or the other texture, by the device language, as the texture property `Param` of
// the node's renderer's own material. The textures are render textures a template describes (and a
// camera or code draws into); one left unset clears the property.
class MultiMatTexture : public engine::Component {
  public:
    std::string Param;
    std::shared_ptr<engine::RenderTexture> CHNTex;
    std::shared_ptr<engine::RenderTexture> ENTex;

    void Awake() override;
};

}  // namespace ui
