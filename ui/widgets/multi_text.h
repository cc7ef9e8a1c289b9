#pragma once
#include <string>

#include "engine/scene/component.h"

namespace ui {

// Sets the node's text and font size to the Chinese or the other variant by the device language.
class MultiText : public engine::Component {
  public:
    std::string CHNTxt;
    int CHNFontSize = 32;
    std::string ENTxt;
    int ENFontSize = 32;

    void Awake() override;
    // Switches the node off (a tip's close button).
    void CloseTip();
};

}  // namespace ui
