#pragma once
#include <string>

#include "engine/scene/component.h"

namespace ui {

// Keeps the node as high as its text wants to be at the node's width.
class ResizeTextContent : public engine::Component {
  public:
    std::string TxtFont;  // the font asset the text is set in
    std::string TxtStr;   // the node's text at the latest resize

    void Update() override { Resize(); }
    void Resize();

  private:
    bool warned_ = false;
};

}  // namespace ui
