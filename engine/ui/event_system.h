#pragma once
#include <map>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/pointer_event_data.h"

namespace engine {

class UiFrameBuilder;

// Routes pointer input to UI objects. Each event raycasts the graphics front to back (sorting
// canvases by order, then tree order; raycast targets only; groups that do not block let hits pass)
// and goes to the first handler up the tree from the hit. A press that hits the UI captures its
// pointer: the press, its drags and its release are consumed, so later consumers (the joystick) see
// only input the UI did not take.
//
// Sequence per pointer: enter/exit as the hit changes; down; potential-drag; begin-drag once the
// pointer moved `dragThreshold` pixels (the press then gets its up and loses its click); drag; up;
// click when press and release find the same click handler; end-drag; exit at release.
class EventSystem {
  public:
    struct PointerInput {
        enum class Kind { Down, Move, Up };
        Kind kind = Kind::Down;
        int pointerId = 0;
        vec2 position{0};  // logical pixels, origin bottom-left
    };

    explicit EventSystem(UiFrameBuilder& builder);
    ~EventSystem();
    static EventSystem* current();

    // True when the UI consumed the input.
    bool Process(const PointerInput& input);
    void ProcessTextInput(const std::string& utf8);
    void ProcessKey(UiKey key);

    // The raycast targets under `p`, front to back.
    std::vector<GameObject*> RaycastAll(vec2 p);
    GameObject* RaycastFirst(vec2 p);
    vec2 lastPointerPosition() const { return lastPosition_; }

    GameObject* selected() const { return selected_.get(); }
    // Moves the selection; the old selection's deselect handlers are told first.
    void SetSelected(GameObject* go);

    float dragThreshold = 10;

  private:
    void UpdateEnter(PointerEventData& e, GameObject* hit);
    void Refresh();
    UiFrameBuilder& builder_;
    std::map<int, PointerEventData> pointers_;
    std::map<int, bool> captured_;
    Ref<GameObject> selected_;
    vec2 lastPosition_{0};
    EventSystem* previous_ = nullptr;
    std::vector<GameObject*> hits_;
};

}  // namespace engine
