#pragma once
#include "engine/ui/content_size_fitter.h"

namespace ui {

// A content-size fitter that can be made to fit at once, its subtree laid out in the same call.
class OurContentSizeFilter : public engine::ContentSizeFitter {
  public:
    void Dirty();
};

}  // namespace ui
