#pragma once
#include <string>

#include "engine/scene/component.h"

namespace game {

// At its first frame sets the font and string of the text on its own object from the localisation.
class LangText : public engine::Component {
  public:
    std::string Key;
    void Start() override;
};

}  // namespace game
