#pragma once
#include <string>

#include "engine/scene/component.h"

namespace game {

// When its object comes to life, gives every material of the renderer on its own object the shader
// named by ShaderPath. An empty name or an object without a renderer changes nothing.
class ShaderSet : public engine::Component {
  public:
    std::string ShaderPath;
    void Awake() override;
};

}  // namespace game
