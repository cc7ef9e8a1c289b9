#pragma once
#include <string>

#include "engine/scene/component.h"

namespace ui {

// At its first frame gives the text on its object the localisation asset's font and string of Key.
class LangText : public engine::Component {
  public:
    std::string Key;
    void Start() override;
};

}  // namespace ui
