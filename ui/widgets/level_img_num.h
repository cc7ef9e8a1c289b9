#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"

namespace ui {

// Draws a level number as a row of digit pictures: one clone of NumItem per digit under NumRoot.
// Our digit pictures are atlas sprites where the atlas has them; a digit item carrying a text
// instead shows the picture's name as its glyph, so Nums may simply be "0" to "9".
class LevelImgNum : public engine::Component {
  public:
    std::vector<std::string> Nums;
    engine::Ref<engine::Transform> NumRoot;
    engine::Ref<engine::GameObject> NumItem;

    // Replaces the digits of an earlier call, then sizes NumRoot to the row.
    void SetLevelNum(int num);

  private:
    std::vector<engine::Ref<engine::GameObject>> digits_;
};

}  // namespace ui
