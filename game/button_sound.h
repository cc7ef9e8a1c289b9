#pragma once
#include <string>

#include "engine/scene/component.h"

namespace game {

// Carries a button's clip (by resource path); no behaviour of its own.
class ButtonSound : public engine::Component {
public:
    std::string Sound;
};

}  // namespace game
