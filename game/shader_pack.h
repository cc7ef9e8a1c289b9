#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

// Holds shader references so that they ship with the content; no behaviour.
class ShaderPack : public engine::Component {
  public:
    std::vector<std::string> ShaderList;  // shader names
};

}  // namespace game
