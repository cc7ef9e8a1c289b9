#pragma once
#include <string>
#include <vector>

#include "engine/scene/component.h"

namespace game {

// At its first frame shows on the image of its own object the picture of the current language (the
// last one when the list is shorter), at the picture's own size.
class LangImage : public engine::Component {
  public:
    std::vector<std::string> mSpriteLang;  // sprite names by language index
    void Start() override;
};

}  // namespace game
