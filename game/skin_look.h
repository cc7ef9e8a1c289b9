#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace game {

// The colour scheme of a player skin template, read by whatever builds or tints the model.
class SkinLook : public engine::Component {
  public:
    std::string Skin;
    engine::Color BodyColor{1, 1, 1, 1};
    engine::Color TrimColor{1, 1, 1, 1};
};

}  // namespace game
