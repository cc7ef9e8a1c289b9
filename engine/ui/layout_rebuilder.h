#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Runs layout: bottom-up size inputs, then top-down placement, horizontal before vertical.
// Changes mark their layout root (the topmost ancestor in an unbroken chain of layout groups); marked
// roots are rebuilt before the UI is drawn, or at once through ForceRebuildLayoutImmediate.
class LayoutRebuilder {
  public:
    static void ForceRebuildLayoutImmediate(RectTransform& root);
    static void MarkLayoutForRebuild(RectTransform& rect);
    // Rebuilds every marked root (the draw stage).
    static void RebuildPending();
    static bool rebuilding() { return depth_ > 0; }

  private:
    static void Calculate(RectTransform& rect, int axis);
    static void Control(RectTransform& rect, int axis);
    static inline std::vector<Ref<RectTransform>> pending_;
    static inline int depth_ = 0;
};

}  // namespace engine
