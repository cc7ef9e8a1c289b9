#include "game/color_change_obj_crawl.h"

namespace game {

std::vector<engine::Ref<ColorChangeObjCrawl>> ColorChangeObjCrawl::Atoutched;

}  // namespace game
