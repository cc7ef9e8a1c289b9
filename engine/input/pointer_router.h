#pragma once
#include <functional>
#include <vector>

#include "engine/input/pointer_event.h"

namespace engine {

class Engine;

// Delivers pointer events, queued by the platform, in the frame's Input stage to consumers in priority
// order (lower first; the UI event system before the joystick). A consumer returns true to swallow the
// event. The consumer that swallows a press owns that pointer: its drags and release go to it alone.
// A press nobody swallows leaves its drags and release to the whole chain. One router is current at a
// time. Main thread only.
class PointerRouter {
  public:
    static constexpr int kUiPriority = 0;
    static constexpr int kJoystickPriority = 100;
    using Consumer = std::function<bool(const PointerEvent&)>;

    PointerRouter();
    ~PointerRouter();
    PointerRouter(const PointerRouter&) = delete;
    PointerRouter& operator=(const PointerRouter&) = delete;
    static PointerRouter* Current();

    int AddConsumer(int priority, Consumer consumer);
    void RemoveConsumer(int id);

    void Queue(const PointerEvent& e);
    // Delivers the queued events (the Input stage).
    void Dispatch();
    int AttachTo(Engine& engine);

    // Polls over the latest dispatch: a press happened this frame; a pointer is held; where it is.
    bool pointerWentDown() const { return wentDown_; }
    bool pointerHeld() const { return !held_.empty(); }
    vec2 lastPosition() const { return lastPosition_; }

  private:
    struct Entry {
        int id, priority;
        Consumer fn;
    };
    struct Capture {
        int pointerId, consumerId;
    };
    void Deliver(const PointerEvent& e);
    const Entry* FindEntry(int id) const;
    std::vector<Entry> consumers_;
    std::vector<PointerEvent> queue_;
    std::vector<Capture> captures_;
    std::vector<int> held_;
    int nextId_ = 1;
    bool wentDown_ = false;
    vec2 lastPosition_{0};
    PointerRouter* previous_;
};

}  // namespace engine
