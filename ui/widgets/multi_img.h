#pragma once
#include <string>

#include "engine/scene/component.h"

namespace ui {

// Shows the Chinese or the other sprite by the device language, at the sprite's natural size.
class MultiImg : public engine::Component {
  public:
    std::string CHNSp;
    std::string ENSp;

    void Awake() override;
};

}  // namespace ui
