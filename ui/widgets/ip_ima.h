#pragma once
#include <string>

#include "engine/scene/component.h"

namespace ui {

// At its first frame the image on its object shows IPOnIma for content variant 1, else IPOffIma.
class IPIma : public engine::Component {
  public:
    std::string IPOnIma;
    std::string IPOffIma;
    void Start() override;
};

}  // namespace ui
