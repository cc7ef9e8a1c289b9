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
class LevelImgNum : public engine::Component {
  public:
    std::vector<std::string> Nums;  // ten sprite names, index = digit
    engine::Ref<engine::RectTransform> NumRoot;
    engine::Ref<engine::GameObject> NumItem;

    // num is a level number; a negative one is refused with an error.
    void SetLevelNum(int num);

  private:
    std::vector<engine::Ref<engine::GameObject>> digits_;
};

}  // namespace game
