/*
 * Drives a floating joystick through a pointer router, then checks the router's own order and the
 * mapping from window to logical positions. Events are dispatched to consumers in priority order,
 * and the one that claims a press gets the rest of that pointer's events. The stick takes its
 * centre from the press and its axes from the drag's offset divided by the radius, held to length
 * 1. Logical positions have y pointing up.
 */
#include <gtest/gtest.h>

#include "engine/input/floating_joystick.h"
#include "engine/input/pointer_router.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"

namespace engine {
namespace {

using Type = PointerEvent::Type;
PointerEvent Ev(Type t, vec2 p, int id = 0) {
    return PointerEvent{t, id, p, vec2(0)};
}

class JoystickFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        stick = CreateGameObject("stick")->AddComponent<FloatingJoystick>();
        stick->radius = 100;
        stick->OnPointerDown = [this] { ++downs; };
        stick->OnPointerUp = [this] { ++ups; };
    }
    // Dispatching right after queueing gives each event a pass of its own, so its effect can be
    // checked on the next line.
    void Send(Type t, vec2 p, int id = 0) {
        router.Queue(Ev(t, p, id));
        router.Dispatch();
    }
    Engine engine;
    PointerRouter router;  // made before the joystick comes to life so it registers with it
    FloatingJoystick* stick = nullptr;
    int downs = 0, ups = 0;
};

struct DragCase {
    const char* name;
    vec2 press, drag;
    vec2 axes;
};

TEST_F(JoystickFixture, AxesFromPressAndDragPositions) {
    // With radius 100, a drag of (-30, -40) gives (-0.3, -0.4). One of (-300, 400) is 500 long, so
    // it is divided by its length instead: (-0.6, 0.8). Clamping each axis on its own would give
    // (-1, 1) and bend the direction.
    const DragCase cases[] = {
        {"still", {500, 500}, {500, 500}, {0, 0}},
        {"half right", {500, 500}, {550, 500}, {0.5f, 0}},
        {"full up", {200, 300}, {200, 400}, {0, 1}},
        {"down left", {500, 500}, {470, 460}, {-0.3f, -0.4f}},
        {"past radius clamps", {500, 500}, {800, 500}, {1, 0}},
        {"past radius diagonal", {500, 500}, {800, 800}, {0.70710678f, 0.70710678f}},
        {"past radius keeps direction", {500, 500}, {500 - 300, 500 + 400}, {-0.6f, 0.8f}},
    };
    for (const DragCase& c : cases) {
        Send(Type::Down, c.press);
        EXPECT_TRUE(stick->pressed()) << c.name;
        EXPECT_EQ(stick->center(), c.press) << c.name;
        EXPECT_EQ(stick->Direction(), vec2(0)) << c.name;
        Send(Type::Drag, c.drag);
        EXPECT_NEAR(stick->Horizontal(), c.axes.x, 1e-5f) << c.name;
        EXPECT_NEAR(stick->Vertical(), c.axes.y, 1e-5f) << c.name;
        Send(Type::Up, c.drag);
        EXPECT_FALSE(stick->pressed()) << c.name;
        EXPECT_EQ(stick->Direction(), vec2(0)) << c.name;
    }
    EXPECT_EQ(downs, 7);
    EXPECT_EQ(ups, 7);
}

TEST_F(JoystickFixture, PressAndReleaseActionsAndSecondPointerIgnored) {
    Send(Type::Down, {100, 100}, 1);
    EXPECT_EQ(downs, 1);
    Send(Type::Down, {900, 900}, 2);  // a second finger does not move the stick
    EXPECT_EQ(stick->center(), vec2(100, 100));
    EXPECT_EQ(downs, 1);
    // The release is matched by pointer id, so lifting the second finger leaves the stick held by
    // the first.
    Send(Type::Up, {900, 900}, 2);
    EXPECT_EQ(ups, 0);
    Send(Type::Up, {100, 100}, 1);
    EXPECT_EQ(ups, 1);
    // Switched off while held: the release action runs, and no more events arrive.
    Send(Type::Down, {100, 100});
    stick->gameObject().SetActive(false);
    EXPECT_EQ(ups, 2);
    Send(Type::Down, {100, 100});
    EXPECT_EQ(downs, 2);
}

TEST_F(JoystickFixture, PressOutsideAreaPassesAndUiSwallowsFirst) {
    stick->areaMin = {0, 0};
    stick->areaMax = {1080, 960};  // lower half
    Send(Type::Down, {500, 1500});
    EXPECT_FALSE(stick->pressed());
    Send(Type::Up, {500, 1500});

    std::vector<Type> uiSeen;
    int ui = router.AddConsumer(PointerRouter::kUiPriority, [&](const PointerEvent& e) {
        uiSeen.push_back(e.type);
        // The handler claims just the press and returns false for the drag and the release. It
        // still gets both, because the claimed press captured the pointer.
        return e.type == Type::Down && e.position.x < 300;  // a button on the left
    });
    Send(Type::Down, {100, 100});
    Send(Type::Drag, {150, 100});
    Send(Type::Up, {150, 100});
    EXPECT_FALSE(stick->pressed());
    EXPECT_EQ(downs, 0);
    EXPECT_EQ(uiSeen, (std::vector<Type>{Type::Down, Type::Drag, Type::Up}));  // captured by the UI

    uiSeen.clear();
    Send(Type::Down, {600, 100});  // background passes through to the stick
    Send(Type::Drag, {650, 100});
    EXPECT_TRUE(stick->pressed());
    EXPECT_NEAR(stick->Horizontal(), 0.5f, 1e-5f);
    EXPECT_EQ(uiSeen, (std::vector<Type>{Type::Down}));  // the stick owns the pointer now
    EXPECT_TRUE(router.pointerHeld());
    Send(Type::Up, {650, 100});
    EXPECT_FALSE(router.pointerHeld());
    router.RemoveConsumer(ui);
}

TEST_F(JoystickFixture, DrawsBaseAndKnobOnlyWhilePressed) {
    UiDrawList list;
    stick->AppendDraw(list, 0);
    EXPECT_TRUE(list.commands.empty());
    Send(Type::Down, {500, 500});
    Send(Type::Drag, {550, 500});
    stick->AppendDraw(list, 3);
    // One quad each: vertices 0 to 3 are the base and 4 to 7 the knob, with six indices per quad.
    // The knob's centre is at 500 + 0.5 * 100 = 550.
    ASSERT_EQ(list.commands.size(), 2u);
    EXPECT_EQ(list.commands[0].texture, 3u);
    EXPECT_EQ(list.vertices[0].x, 400.0f);                      // base: centre minus radius
    EXPECT_EQ(list.vertices[4].x, 550.0f - stick->knobRadius);  // knob follows the axes
    EXPECT_EQ(list.indices.size(), 12u);
}

TEST(PointerRouter, PriorityOrderAndRemovalDuringDispatch) {
    PointerRouter router;
    std::vector<int> order;
    int late = 0;
    router.AddConsumer(50, [&](const PointerEvent&) {
        order.push_back(50);
        return false;
    });
    // Lower numbers run first, so this one comes before 50 though it was added later. It captures
    // late by reference because that id is not known until the next AddConsumer returns.
    int first = router.AddConsumer(0, [&](const PointerEvent&) {
        order.push_back(0);
        router.RemoveConsumer(late);  // removed while the chain runs: it must not be called
        return false;
    });
    late = router.AddConsumer(60, [&](const PointerEvent&) {
        order.push_back(60);
        return false;
    });
    router.Queue(Ev(Type::Down, {1, 1}));
    router.Dispatch();
    EXPECT_EQ(order, (std::vector<int>{0, 50}));
    EXPECT_TRUE(router.pointerWentDown());
    // A dispatch with no events clears the flag, so a press shows for one dispatch.
    router.Dispatch();
    EXPECT_FALSE(router.pointerWentDown());
    router.RemoveConsumer(first);
}

TEST(ScreenMapping, WindowPositionsToLogicalWithLetterbox) {
    Screen::SetLogicalSize({1080, 1920});
    Screen::SetDrawableSize({540, 960});
    // The window's y points down and the logical y up, so the window's bottom left corner is the
    // logical origin. The scale here is 2.
    EXPECT_EQ(Screen::WindowToLogical({0, 960}, {540, 960}), vec2(0, 0));
    EXPECT_EQ(Screen::WindowToLogical({270, 480}, {540, 960}), vec2(540, 960));
    // A wide window: bars left and right.
    Screen::SetDrawableSize({1000, 960});
    // At height 960 the 1080:1920 shape is 540 wide; the other 460 is split into two bars of 230.
    EXPECT_EQ(Screen::viewport().x, 230);
    EXPECT_EQ(Screen::viewport().width, 540);
    EXPECT_EQ(Screen::WindowToLogical({230, 0}, {1000, 960}), vec2(0, 1920));
    // The sizes are static and outlive the test, so it ends on a drawable that matches the logical
    // size.
    Screen::SetDrawableSize({1080, 1920});
}

}  // namespace
}  // namespace engine
