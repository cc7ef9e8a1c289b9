#pragma once
#include <any>
#include <vector>

#include "engine/scene/component.h"
#include "engine/scene/field_traits.h"
#include "engine/ui/canvas.h"

namespace ui {

// Screen arguments: an array of opaque objects; only the skin reveal reads them.
using ScreenArgs = std::vector<std::any>;

// Base component of every screen: its layer, its sorting depth and the operations the screen
// manager calls. A screen that overrides one of them calls the base first. The screen's root carries
// a canvas; a root without one is a content error.
class UIBase : public engine::Component {
  public:
    enum class UILayer { Bottom = 0, Midle = 1, Top = 2, Tip = 3, Guide = 4 };

    // The base depth of a layer number; unknown numbers sort with Tip.
    static int BaseDepth(int layer);

    UILayer Layer = UILayer::Midle;

    // The sorting order of the canvas on the screen's own object (0 without one).
    int Depth() const;
    void SetDepth(int depth);
    // Makes the screen's canvas override its parent's sorting.
    void Init();
    engine::Canvas* canvas() const;

    virtual void OnRefresh() {}
    virtual void OnOpen(const ScreenArgs& /*param*/) {}
    virtual void OnClose(const ScreenArgs& /*param*/) {}
};

}  // namespace ui

template <>
struct engine::EnumNames<ui::UIBase::UILayer> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {
            {"Bottom", 0}, {"Midle", 1}, {"Top", 2}, {"Tip", 3}, {"Guide", 4}};
        return t;
    }
};
