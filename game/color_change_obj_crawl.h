#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace game {

// A crawl zone. Not built yet: the cover and camouflage issue fills it in.
class ColorChangeObjCrawl : public engine::Component {
  public:
    // The crawl zones the player touches now, oldest first.
    static std::vector<engine::Ref<ColorChangeObjCrawl>> Atoutched;
};

}  // namespace game
