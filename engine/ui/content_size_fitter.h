/*
 * Declares a component that sets its own width and height from its layout size, one axis per
 * layout callback, and the name table for its fit modes.
 */
#pragma once
#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/rect_transform.h"

namespace engine {

// Sizes its own rectangle to its layout size (minimum or preferred) along each chosen axis.
class ContentSizeFitter : public Component, public ILayoutSelfController {
  public:
    enum class FitMode { Unconstrained, MinSize, PreferredSize };
    // Writing these fields directly requests no rebuild; the setters do, when the value changes.
    FitMode horizontalFit = FitMode::Unconstrained;
    FitMode verticalFit = FitMode::Unconstrained;
    void SetHorizontalFit(FitMode m);
    void SetVerticalFit(FitMode m);

    void SetLayoutHorizontal() override { Fit(0); }
    void SetLayoutVertical() override { Fit(1); }
    void OnEnable() override { SetDirty(); }
    void OnDisable() override { SetDirty(); }
    void SetDirty();

  private:
    void Fit(int axis);
};

// The numbers must match the order of the FitMode enumerators, so a mode added or moved there
// needs the same change here.
template <>
struct EnumNames<ContentSizeFitter::FitMode> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {
            {"Unconstrained", 0}, {"MinSize", 1}, {"PreferredSize", 2}};
        return t;
    }
};

}  // namespace engine
