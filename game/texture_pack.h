#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

// Holds picture references so that they ship with the content; no behaviour.
class TexturePack : public engine::Component {
  public:
    std::vector<std::string> SpList;  // sprite names
};

}  // namespace game
