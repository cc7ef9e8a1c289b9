#pragma once
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {

class RectTransform;

// A surface of UI drawn over the 3D view in logical pixels. A root canvas (no canvas above it) covers
// the logical screen with scale factor 1, so a node's world position is its logical pixel position.
// A nested canvas draws with its parent unless it overrides sorting; then it is drawn and hit-tested
// by its own signed sorting order among all sorting canvases (ties keep tree order).
class Canvas : public Component {
  public:
    bool overrideSorting() const { return overrideSorting_; }
    void SetOverrideSorting(bool v);
    int sortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int v);
    float scaleFactor() const { return 1.0f; }
    bool isRootCanvas() const;
    Canvas* rootCanvas();
    // A root canvas or one that overrides sorting: the start of its own draw batch.
    bool sortsOnItsOwn() const { return isRootCanvas() || overrideSorting_; }
    RectTransform* rectTransform() const;

    void OnEnable() override;
    void OnDisable() override;
    // Fits a root canvas's rectangle to the logical screen.
    void FitToScreen();

    // Enabled canvases, in the order they were enabled.
    static std::vector<Canvas*> Enabled();

    bool overrideSorting_ = false;
    int sortingOrder_ = 0;

  private:
    static inline std::vector<Ref<Canvas>> enabled_;
};

}  // namespace engine
