#pragma once
#include <functional>

#include "engine/core/math.h"
#include "engine/input/pointer_event.h"
#include "engine/render/ui_draw_list.h"
#include "engine/scene/component.h"

namespace engine {

// An on-screen joystick that appears where a press lands (inside its area) and follows the drag.
// Axes are the drag offset from the press point over `radius`, each in -1..1; past the radius the
// offset is clamped to the circle. It takes pointers from the current PointerRouter at joystick
// priority, after the UI. Positions are logical pixels.
class FloatingJoystick : public Component {
  public:
    float radius = 150.0f;  // of the base, logical pixels
    float knobRadius = 60.0f;
    vec2 areaMin{0, 0};  // press area; an empty area means the whole screen
    vec2 areaMax{0, 0};
    Color baseColor{1, 1, 1, 0.35f};
    Color knobColor{1, 1, 1, 0.8f};

    std::function<void()> OnPointerDown;  // after the press has been taken
    std::function<void()> OnPointerUp;    // after the axes went back to zero

    ~FloatingJoystick() override;
    void OnEnable() override;
    void OnDisable() override;

    float Horizontal() const { return input_.x; }
    float Vertical() const { return input_.y; }
    vec2 Direction() const { return input_; }
    bool pressed() const { return pressed_; }
    vec2 center() const { return center_; }

    // The handling of one event; true when taken. Called by the router (and by tests directly).
    bool HandlePointer(const PointerEvent& e);
    // While pressed, appends the base and the knob as two textured quads (circle sprites, or squares
    // with texture 0).
    void AppendDraw(UiDrawList& list, TextureId circle) const;

  private:
    bool InArea(vec2 p) const;
    int consumerId_ = 0;
    bool pressed_ = false;
    int pointerId_ = -1;
    vec2 center_{0};
    vec2 input_{0};
};

}  // namespace engine
