#pragma once
#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "engine/core/ref.h"
#include "engine/input/pointer_event.h"
#include "engine/render/ui_draw_list.h"
#include "engine/scene/component.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class Engine;

// Immediate-mode buttons over the logical screen, placed in pixels from its top-left corner. Each
// pass asks every live, enabled drawer to draw its buttons anew; the Draw stage runs one pass a frame
// and submits the result after the retained UI, so the buttons lie on top. A press and release inside
// one button make a click: the first Button call of that rectangle in the next pass answers true, and
// no other call does, however many passes run. A press on a button of the last pass is taken from the
// retained UI and the joystick. Main thread only.
class ImmediateGui {
  public:
    struct Options {
        std::function<void(const UiDrawList&)> submit;
    };
    static constexpr int kPointerPriority = -1;  // ahead of the retained UI
    static constexpr int kLabelSize = 36;

    static std::unique_ptr<ImmediateGui> Install(Engine& engine, Options options);
    ~ImmediateGui();
    ImmediateGui(const ImmediateGui&) = delete;
    ImmediateGui& operator=(const ImmediateGui&) = delete;
    static ImmediateGui* Current();

    // `T` is a component with a public `void OnGUI()`, held weakly: once destroyed it drops out.
    // Drawers outlive any one installation. Returns an id for RemoveDrawer.
    template <class T>
    static int AddDrawer(T& drawer) {
        return Add(Ref<Component>(&drawer), [](Component& c) { static_cast<T&>(c).OnGUI(); });
    }
    static void RemoveDrawer(int id);

    // Inside a pass: draws a button (x, y from the top-left corner) and answers whether it was clicked.
    // Outside a pass, or with no installation, it draws nothing and answers false.
    static bool Button(const UiRect& rect, std::string_view label);

    // One pass over the drawers, rebuilding the draw list.
    const UiDrawList& RunPass();
    // A pointer event in logical pixels (origin bottom-left); true when a button took it.
    bool HandlePointer(const PointerEvent& e);
    const UiDrawList& drawList() const { return drawList_; }

  private:
    ImmediateGui(Engine& engine, Options options);
    static int Add(Ref<Component> owner, void (*draw)(Component&));
    bool DrawButton(const UiRect& rect, std::string_view label);
    UiRect FromTop(const UiRect& r) const;
    void Emit(TextureId texture);

    Engine& engine_;
    Options options_;
    int drawStage_ = 0;
    int pointerConsumer_ = 0;
    bool inPass_ = false;
    std::vector<UiRect> drawn_;      // this pass's buttons, top-left coordinates
    std::vector<UiRect> lastDrawn_;  // the last finished pass's, for hit tests
    std::vector<UiRect> clicks_;     // clicked buttons not yet answered
    int pressPointer_ = -1;
    UiRect pressRect_;
    UiMesh mesh_;
    UiDrawList drawList_;
    ImmediateGui* previous_ = nullptr;
};

}  // namespace engine
