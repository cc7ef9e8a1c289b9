#pragma once
#include <functional>
#include <memory>

#include "engine/core/math.h"
#include "engine/render/ui_draw_list.h"
#include "engine/ui/event_system.h"
#include "engine/ui/ui_frame_builder.h"

namespace engine {

class Engine;
class UiTextureSink;

// The UI's frame work on one engine: at the Draw stage, pending layouts are rebuilt, the canvases are
// fitted to the logical screen, the draw list is refreshed when anything changed and handed to
// `submit`. Pointer input reaches the event system through HandlePointer (first consumer of the
// pointer router, attached at install when one exists). The system lives as long as the returned object.
class UiSystem {
  public:
    struct Options {
        vec2 logicalSize{1080, 1920};
        UiTextureSink* textures = nullptr;  // the atlas and texts go here; none: the UI draws untextured
        std::function<void(const UiDrawList&)> submit;
    };

    static std::unique_ptr<UiSystem> Install(Engine& engine, Options options);
    ~UiSystem();
    UiSystem(const UiSystem&) = delete;
    UiSystem& operator=(const UiSystem&) = delete;
    static UiSystem* Current();

    // True when the UI consumed the input (the joystick then does not see it).
    bool HandlePointer(const EventSystem::PointerInput& input) { return events_.Process(input); }
    EventSystem& events() { return events_; }
    // Layout, canvases and draw list brought up to date now (the Draw stage does this every frame).
    const UiDrawList& Flush();
    const UiDrawList& drawList() const { return builder_.drawList(); }
    UiFrameBuilder& builder() { return builder_; }

    // The logical screen in pixels; root canvases cover it.
    static vec2 LogicalSize() { return logicalSize_; }
    static void SetLogicalSize(vec2 size);

  private:
    UiSystem(Engine& engine, Options options);
    Engine& engine_;
    Options options_;
    UiFrameBuilder builder_;
    EventSystem events_;
    int drawStage_ = 0;
    int pointerConsumer_ = 0;
    UiSystem* previous_ = nullptr;
    static inline vec2 logicalSize_{1080, 1920};
};

}  // namespace engine
