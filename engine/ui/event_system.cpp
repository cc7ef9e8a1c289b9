/*
 * Turns raw pointer input into enter, exit, press, drag and click calls on UI objects, and passes
 * keyboard input to the selected object. Process brings layout and the frame builder up to date,
 * raycasts, then updates the pointer's stored event data and sends the events that follow from it.
 * That data lives per pointer id between calls, so a release can be matched with its press.
 * Handlers run in the middle of this and may change the scene, so objects are held by reference
 * and fetched again where it matters.
 */
#include "engine/ui/event_system.h"

#include "engine/ui/execute_events.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/ui_frame_builder.h"

namespace engine {

namespace {
// The newest system is the current one; its destructor hands the role back to the one it replaced.
EventSystem* gCurrent = nullptr;

bool IsAncestorOrSelf(GameObject* a, GameObject* of) {
    for (GameObject* g = of; g; g = g->parentObject())
        if (g == a) return true;
    return false;
}
}  // namespace

EventSystem::EventSystem(UiFrameBuilder& builder) : builder_(builder) {
    previous_ = gCurrent;
    gCurrent = this;
}

EventSystem::~EventSystem() {
    if (gCurrent == this) gCurrent = previous_;
}

EventSystem* EventSystem::current() {
    return gCurrent;
}

void EventSystem::Refresh() {
    // Pending layout goes first, so the builder and the raycast after it work on the rebuilt
    // rectangles.
    LayoutRebuilder::RebuildPending();
    builder_.Update();
}

std::vector<GameObject*> EventSystem::RaycastAll(vec2 p) {
    Refresh();
    std::vector<GameObject*> out;
    builder_.Raycast(p, out);
    return out;
}

GameObject* EventSystem::RaycastFirst(vec2 p) {
    Refresh();
    builder_.Raycast(p, hits_, true);
    return hits_.empty() ? nullptr : hits_.front();
}

void EventSystem::SetSelected(GameObject* go) {
    GameObject* old = selected_.get();
    if (old == go) return;
    // Stored before the old object is told, so its OnDeselect already sees the new selection, and
    // clearing the selection there does not call it again for the same change.
    selected_ = go;
    if (old) ExecuteEvents::Execute<IDeselectHandler>(old, [](IDeselectHandler& h) { h.OnDeselect(); });
}

// Finds the nearest common ancestor of the old and new hit and notifies only the objects below it,
// each side from the child upward. Moving from A/B/C to A/B/D sends exit to C and enter to D,
// while A and B hear nothing. A null hit has no common ancestor, so the whole old chain gets exit.
void EventSystem::UpdateEnter(PointerEventData& e, GameObject* hit) {
    GameObject* old = e.pointerEnter.get();
    if (old == hit) return;
    GameObject* common = nullptr;
    for (GameObject* g = old; g && !common; g = g->parentObject())
        if (hit && IsAncestorOrSelf(g, hit)) common = g;
    for (GameObject* g = old; g && g != common; g = g->parentObject())
        ExecuteEvents::Execute<IPointerExitHandler>(g, [&](IPointerExitHandler& h) { h.OnPointerExit(e); });
    e.pointerEnter = hit;
    for (GameObject* g = hit; g && g != common; g = g->parentObject())
        ExecuteEvents::Execute<IPointerEnterHandler>(g,
                                                     [&](IPointerEnterHandler& h) { h.OnPointerEnter(e); });
}

bool EventSystem::Process(const PointerInput& in) {
    lastPosition_ = in.position;
    PointerEventData& e = pointers_[in.pointerId];
    e.pointerId = in.pointerId;
    // A press has no delta, because the stored position may come from an earlier touch somewhere
    // else.
    e.delta = in.kind == PointerInput::Kind::Down ? vec2(0) : in.position - e.position;
    e.position = in.position;
    GameObject* hit = RaycastFirst(in.position);
    e.currentHit = hit;

    if (in.kind == PointerInput::Kind::Down) {
        e.pressPosition = in.position;
        e.pressed = true;
        e.eligibleForClick = true;
        e.dragging = false;
        UpdateEnter(e, hit);
        // A press inside the selected object keeps the selection; any other press clears it. This
        // comes before the down handlers, so one of them can select a new object.
        if (GameObject* sel = selected_.get();
            sel && ExecuteEvents::GetEventHandler<IDeselectHandler>(hit) != sel)
            SetSelected(nullptr);
        GameObject* press = ExecuteEvents::ExecuteHierarchy<IPointerDownHandler>(
            hit, [&](IPointerDownHandler& h) { h.OnPointerDown(e); });
        // With no down handler, the nearest click handler stands in as the pressed object, so it
        // can still get its click on release.
        if (!press) press = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
        e.pointerPress = press;
        e.rawPointerPress = hit;
        GameObject* drag = ExecuteEvents::GetEventHandler<IDragHandler>(hit);
        e.pointerDrag = drag;
        if (drag)
            ExecuteEvents::Execute<IInitializePotentialDragHandler>(
                drag, [&](IInitializePotentialDragHandler& h) { h.OnInitializePotentialDrag(e); });
        // Decided once per press: a drag that starts on the UI stays consumed after leaving it,
        // and one that starts outside is not consumed when it crosses the UI.
        captured_[in.pointerId] = hit != nullptr;
        return hit != nullptr;
    }

    UpdateEnter(e, hit);
    bool captured = captured_[in.pointerId];
    if (in.kind == PointerInput::Kind::Move) {
        if (!e.pressed) return hit != nullptr;
        GameObject* drag = e.pointerDrag.get();
        // Measured from the press point, not from the last move: at a threshold of 10, three moves
        // of 4 pixels in one direction start the drag on the third, at 12.
        if (drag && !e.dragging && glm::length(in.position - e.pressPosition) >= dragThreshold) {
            e.dragging = true;
            ExecuteEvents::Execute<IBeginDragHandler>(drag, [&](IBeginDragHandler& h) { h.OnBeginDrag(e); });
            // When one object takes both press and drag, it keeps the press and can still be
            // clicked on release.
            if (GameObject* press = e.pointerPress.get(); press && press != drag) {
                ExecuteEvents::Execute<IPointerUpHandler>(press,
                                                          [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
                e.eligibleForClick = false;
                e.pointerPress = nullptr;
            }
        }
        // Fetched again because the begin handler may have removed the object. The move that
        // begins a drag also sends the first OnDrag.
        if (e.dragging && (drag = e.pointerDrag.get()))
            ExecuteEvents::Execute<IDragHandler>(drag, [&](IDragHandler& h) { h.OnDrag(e); });
        return captured;
    }

    // Up.
    if (!e.pressed) return captured;
    GameObject* press = e.pointerPress.get();
    ExecuteEvents::Execute<IPointerUpHandler>(press, [&](IPointerUpHandler& h) { h.OnPointerUp(e); });
    // Looked up after the up handlers ran, so a button they switched off is no longer found and
    // gets no click.
    GameObject* clickHandler = ExecuteEvents::GetEventHandler<IPointerClickHandler>(hit);
    if (press && press == clickHandler && e.eligibleForClick)
        ExecuteEvents::Execute<IPointerClickHandler>(press,
                                                     [&](IPointerClickHandler& h) { h.OnPointerClick(e); });
    if (GameObject* drag = e.pointerDrag.get(); drag && e.dragging)
        ExecuteEvents::Execute<IEndDragHandler>(drag, [&](IEndDragHandler& h) { h.OnEndDrag(e); });
    // Cleared only after the handlers ran, so OnPointerClick and OnEndDrag can still read the
    // state of the press.
    e.pressed = false;
    e.dragging = false;
    e.eligibleForClick = false;
    e.pointerPress = nullptr;
    e.pointerDrag = nullptr;
    e.rawPointerPress = nullptr;
    // Touches leave everything they were over when they lift.
    UpdateEnter(e, nullptr);
    // The result was copied earlier, so the release itself still counts as consumed.
    captured_[in.pointerId] = false;
    return captured;
}

// With nothing selected, Execute gets null and the text is dropped.
void EventSystem::ProcessTextInput(const std::string& utf8) {
    ExecuteEvents::Execute<IKeyboardHandler>(selected_.get(),
                                             [&](IKeyboardHandler& h) { h.OnTextInput(utf8); });
}

void EventSystem::ProcessKey(UiKey key) {
    ExecuteEvents::Execute<IKeyboardHandler>(selected_.get(), [&](IKeyboardHandler& h) { h.OnKey(key); });
}

}  // namespace engine
