#pragma once
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"

namespace game {

// Draws a number from digit pictures: clones of NumItem under NumRoot, highest digit first, with
// NumRoot sized to the row. Each call replaces the digits of the previous one; NumItem stays hidden.
// A digit item carrying a text instead of (or beside) an image shows the picture's name as its glyph,
// so Nums may simply be "0" to "9".
class LevelImgNum : public engine::Component {
  public:
    std::vector<std::string> Nums;  // ten picture names, index = digit
    engine::Ref<engine::RectTransform> NumRoot;
    engine::Ref<engine::GameObject> NumItem;

    // num is a level number; a negative one is refused with an error.
    void SetLevelNum(int num);

  private:
    std::vector<engine::Ref<engine::GameObject>> digits_;
};

}  // namespace game
