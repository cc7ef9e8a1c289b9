/*
 * Sends presses, moves and releases at screen points and checks which UI node receives them. The
 * tests stack buttons on the same spot, then change sorting order, raycast flags or
 * interactability and read the click counters to see which one was hit. MakeButton ties a counter
 * to a button, and Tap pairs a press with a release at one point. The last test covers the case
 * where a press turns into a drag.
 */
#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine {
namespace {

class EventRouting : public UiFixture {
  protected:
    // A button with an image at the centre of the screen, optionally on a nested canvas.
    Button& MakeButton(const std::string& name, Transform* parent, int* clicks, vec2 size = vec2(200)) {
        RectTransform& r = Node(name, parent, {0, 0}, size);
        r.gameObject().AddComponent<Image>();
        auto* b = r.gameObject().AddComponent<Button>();
        // The listener writes through the pointer, so the counter must stay alive for as long as
        // the button can be clicked.
        b->onClick.AddListener([clicks] { ++*clicks; });
        return *b;
    }
    // Returns whether the UI took the press. The release is sent either way, so no touch stays
    // down for the next tap.
    bool Tap(vec2 p) {
        bool down = Press(p);
        Release(p);
        return down;
    }
    const vec2 centre{540, 960};
};

TEST_F(EventRouting, HigherSortingOrderWinsOverTreeOrder) {
    int front = 0, back = 0;
    RectTransform& high = Node("High", &root(), {0, 0}, {1080, 1920});
    auto* c = high.gameObject().AddComponent<Canvas>();
    c->SetOverrideSorting(true);
    c->SetSortingOrder(5);
    MakeButton("Front", &high, &front);
    MakeButton("Back", &root(), &back);  // later in the tree, lower order
    EXPECT_TRUE(Tap(centre));
    EXPECT_EQ(front, 1);
    EXPECT_EQ(back, 0);
    c->SetSortingOrder(-3);
    Tap(centre);
    EXPECT_EQ(back, 1) << "a negative order sorts below the root canvas";
}

TEST_F(EventRouting, RaycastTargetOffAndNonBlockingGroupLetTouchesThrough) {
    int under = 0, over = 0;
    MakeButton("Under", &root(), &under);
    Button& top = MakeButton("Over", &root(), &over);
    top.GetComponent<Image>()->SetRaycastTarget(false);
    Tap(centre);
    EXPECT_EQ(under, 1);
    EXPECT_EQ(over, 0);

    top.GetComponent<Image>()->SetRaycastTarget(true);
    Tap(centre);
    EXPECT_EQ(over, 1);
    auto* group = top.gameObject().AddComponent<CanvasGroup>();
    group->SetBlocksRaycasts(false);
    Tap(centre);
    EXPECT_EQ(under, 2);
    // The group stops the button's own image from being hit, so the count stays at 1 and the
    // button below gets the tap.
    EXPECT_EQ(over, 1);
    // Nothing under the point: the touch is left to the next consumer.
    EXPECT_FALSE(Tap({10, 10}));
}

TEST_F(EventRouting, ClickNeedsPressAndReleaseOnTheSameHandlerUpTheTree) {
    int clicks = 0;
    Button& b = MakeButton("Button", &root(), &clicks);
    RectTransform& label = Node("Label", &b.transform(), {0, 0}, {50, 50});
    label.gameObject().AddComponent<Image>();
    Tap(centre);  // hits the child image; the click goes up to the button
    EXPECT_EQ(clicks, 1);
    Press(centre);
    Move({10, 10});
    Release({10, 10});
    EXPECT_EQ(clicks, 1);
    Press(centre);
    Move({10, 10});
    Move(centre);
    Release(centre);
    EXPECT_EQ(clicks, 2) << "leaving and coming back still clicks";
    b.SetInteractable(false);
    Tap(centre);
    EXPECT_EQ(clicks, 2);
}

TEST_F(EventRouting, DragOnScrollRectMovesContentAndSendsNoClick) {
    int clicks = 0;
    RectTransform& view = Node("View", &root(), {0, 0}, {600, 600});
    view.gameObject().AddComponent<Image>();
    auto* scroll = view.gameObject().AddComponent<ScrollRect>();
    RectTransform& content = Node("Content", &view, {0, 0}, {600, 2000});
    content.SetPivot({0.5f, 1});
    // With pivot and anchors at the top edge, anchored y is 0 when the content's top meets the
    // view's top, and it grows as the content scrolls up.
    content.SetAnchors({0.5f, 1}, {0.5f, 1});
    scroll->content = &content;
    scroll->horizontal = false;
    MakeButton("Item", &content, &clicks);
    auto& item = static_cast<RectTransform&>(content.GetChild(0)->transform());
    item.SetAnchors({0.5f, 1}, {0.5f, 1});
    // 300 below the content's top is the middle of the 600-high view. The centre of the 2000-high
    // content, where MakeButton put the item, lies outside the view.
    item.SetAnchoredPosition({0, -300});
    vec2 start = vec2(item.position());
    Press(start);
    Move(start + vec2(0, 30));
    Move(start + vec2(0, 120));
    Release(start + vec2(0, 120));
    EXPECT_EQ(clicks, 0);
    // The content has followed the whole 120 from the press, not just the last step of 90.
    EXPECT_NEAR(content.anchoredPosition().y, 120, 1e-3f);
    // Inertia keeps it going after release, slowing down.
    float before = content.anchoredPosition().y;
    Step();
    Step();
    // 120 is well inside the 1400 the content can scroll (2000 - 600), so nothing pulls it back.
    EXPECT_GE(content.anchoredPosition().y, before);
}

}  // namespace
}  // namespace engine
