/*
 * Turns one pointer's events into a two-axis value: a press inside the area fixes the center,
 * drags of that pointer set the offset, and its release zeroes it. OnEnable joins the current
 * router as a consumer; OnDisable and the destructor leave it. Release and disable both clear the
 * press state before calling OnPointerUp, so the callback reads zero axes.
 */
#include "engine/input/floating_joystick.h"

#include "engine/core/log.h"
#include "engine/core/ref.h"
#include "engine/input/pointer_router.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"

namespace engine {

FloatingJoystick::~FloatingJoystick() {
    if (consumerId_ && PointerRouter::Current()) PointerRouter::Current()->RemoveConsumer(consumerId_);
}

void FloatingJoystick::OnEnable() {
    PointerRouter* router = PointerRouter::Current();
    if (!router) {
        Log::Warning("FloatingJoystick on '", gameObject().name(), "': no pointer router, no input");
        return;
    }
    // A repeated OnEnable keeps the existing registration, so events do not arrive twice.
    if (consumerId_) return;
    // The consumer holds a weak reference instead of `this`; once the joystick is destroyed it
    // resolves to null and the event is not taken.
    Ref<FloatingJoystick> self(this);
    consumerId_ = router->AddConsumer(PointerRouter::kJoystickPriority, [self](const PointerEvent& e) {
        FloatingJoystick* j = self.get();
        return j && j->HandlePointer(e);
    });
}

void FloatingJoystick::OnDisable() {
    if (consumerId_ && PointerRouter::Current()) PointerRouter::Current()->RemoveConsumer(consumerId_);
    consumerId_ = 0;
    // Remembered before the reset, so OnPointerUp runs only when disabling cuts a press short.
    bool wasPressed = pressed_;
    pressed_ = false;
    pointerId_ = -1;
    input_ = vec2(0);
    if (wasPressed && OnPointerUp) OnPointerUp();
}

bool FloatingJoystick::InArea(vec2 p) const {
    vec2 lo = areaMin, hi = areaMax;
    // An area that is empty or reversed on either axis falls back to the whole screen.
    if (hi.x <= lo.x || hi.y <= lo.y) {
        lo = vec2(0);
        hi = vec2(Screen::logicalSize());
    }
    return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y;
}

bool FloatingJoystick::HandlePointer(const PointerEvent& e) {
    switch (e.type) {
        case PointerEvent::Type::Down:
            if (pressed_ || !InArea(e.position)) return false;
            pressed_ = true;
            pointerId_ = e.pointerId;
            center_ = e.position;
            input_ = vec2(0);
            if (OnPointerDown) OnPointerDown();
            // Taking the Down makes the router capture this pointer, so its drags keep coming
            // after it leaves the area.
            return true;
        case PointerEvent::Type::Drag: {
            if (!pressed_ || e.pointerId != pointerId_) return false;
            if (radius <= 0) {
                Log::Error("FloatingJoystick on '", gameObject().name(), "': radius ", radius,
                           " is not positive");
                input_ = vec2(0);
                return true;
            }
            vec2 v = (e.position - center_) / radius;
            float len = glm::length(v);
            // With radius 150, a drag of (75, 0) gives (0.5, 0), while (300, 0) gives v = (2, 0)
            // and is scaled back to (1, 0).
            input_ = len > 1.0f ? v / len : v;
            return true;
        }
        case PointerEvent::Type::Up:
            if (!pressed_ || e.pointerId != pointerId_) return false;
            pressed_ = false;
            pointerId_ = -1;
            input_ = vec2(0);
            if (OnPointerUp) OnPointerUp();
            return true;
    }
    return false;
}

void FloatingJoystick::AppendDraw(UiDrawList& list, TextureId circle) const {
    if (!pressed_) return;
    auto quad = [&](vec2 c, float r, const Color& col) {
        uint32_t base = static_cast<uint32_t>(list.vertices.size());
        auto b = [](float f) { return static_cast<uint8_t>(math::Clamp01(f) * 255.0f + 0.5f); };
        uint8_t cr = b(col.r), cg = b(col.g), cb = b(col.b), ca = b(col.a);
        list.vertices.push_back({c.x - r, c.y - r, 0, 0, cr, cg, cb, ca});
        list.vertices.push_back({c.x + r, c.y - r, 1, 0, cr, cg, cb, ca});
        list.vertices.push_back({c.x + r, c.y + r, 1, 1, cr, cg, cb, ca});
        list.vertices.push_back({c.x - r, c.y + r, 0, 1, cr, cg, cb, ca});
        UiDrawCmd cmd;
        cmd.texture = circle;
        cmd.firstIndex = static_cast<uint32_t>(list.indices.size());
        cmd.indexCount = 6;
        // Indices are offset by base, the vertex count before this quad, so the list may already
        // hold other geometry.
        list.indices.insert(list.indices.end(), {base, base + 1, base + 2, base, base + 2, base + 3});
        list.commands.push_back(cmd);
    };
    quad(center_, radius, baseColor);
    // Drawn second to lie over the base; input_ is at most 1 long, so the knob's center stays
    // within the base circle.
    quad(center_ + input_ * radius, knobRadius, knobColor);
}

}  // namespace engine
