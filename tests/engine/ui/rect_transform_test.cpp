/*
 * Checks how anchors, pivot, size delta and anchored position turn into a rectangle, and how that
 * rectangle behaves under resizing, world moves and reparenting. A table of layouts is measured
 * against two parent sizes with expected values worked out by hand. The other tests use the
 * fixture's root canvas, where world units are logical pixels, and follow one node through changes
 * made by different setters.
 */
#include "engine/ui/rect_transform_utility.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using RectTransformTest = UiFixture;

struct AnchorCase {
    const char* name;
    // Size is the parent's size times (anchorMax - anchorMin), plus sizeDelta. The pivot sits at
    // the pivot-weighted point between the anchors, plus anchoredPosition. For "stretch with
    // insets" in 400 x 200 that gives 400 - 20 = 380 wide and a left edge of 200 - 190 = 10.
    vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
    // Expected lower-left corner and size in the parent's space (origin at the parent's lower-left),
    // for a 400 x 200 parent and for an 800 x 600 parent.
    UiRect small, large;
};

TEST_F(RectTransformTest, AnchorsAndPivotPlaceTheRectAtTwoParentSizes) {
    const AnchorCase cases[] = {
        {"stretch with insets",
         {0, 0},
         {1, 1},
         {0.5f, 0.5f},
         {0, 0},
         {-20, -40},
         {10, 20, 380, 160},
         {10, 20, 780, 560}},
        {"stretch, shifted", {0, 0}, {1, 1}, {0, 0}, {5, 5}, {-10, -10}, {5, 5, 390, 190}, {5, 5, 790, 590}},
        {"top-left corner",
         {0, 1},
         {0, 1},
         {0, 1},
         {10, -10},
         {50, 30},
         {10, 160, 50, 30},
         {10, 560, 50, 30}},
        {"bottom-right corner",
         {1, 0},
         {1, 0},
         {1, 0},
         {-4, 6},
         {60, 20},
         {336, 6, 60, 20},
         {736, 6, 60, 20}},
        {"centre",
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {0.5f, 0.5f},
         {10, 0},
         {100, 50},
         {160, 75, 100, 50},
         {360, 275, 100, 50}},
        {"horizontal stripe at top",
         {0, 1},
         {1, 1},
         {0.5f, 1},
         {0, 0},
         {0, 40},
         {0, 160, 400, 40},
         {0, 560, 800, 40}},
    };
    RectTransform& parent = Node("Parent", &root(), {0, 0}, {400, 200});
    // Local positions count from the parent's pivot, so a pivot at the lower-left makes them match
    // the space of the expected values.
    parent.SetPivot({0, 0});
    for (const AnchorCase& c : cases) {
        SCOPED_TRACE(c.name);
        RectTransform& r = Node(c.name, &parent);
        r.SetAnchors(c.anchorMin, c.anchorMax);
        r.SetPivot(c.pivot);
        r.SetSizeDelta(c.sizeDelta);
        r.SetAnchoredPosition(c.anchoredPosition);
        for (int pass = 0; pass < 2; ++pass) {
            parent.SetSizeDelta(pass == 0 ? vec2(400, 200) : vec2(800, 600));
            const UiRect& want = pass == 0 ? c.small : c.large;
            UiRect rc = r.rect();
            // localPosition is the pivot point and rect() is relative to it. For "centre" in the
            // small parent, (210, 100) + (-50, -25) = (160, 75).
            vec3 ll = r.localPosition() + vec3(rc.x, rc.y, 0);
            EXPECT_NEAR(ll.x, want.x, 1e-3f) << "pass " << pass;
            EXPECT_NEAR(ll.y, want.y, 1e-3f) << "pass " << pass;
            EXPECT_NEAR(rc.width, want.width, 1e-3f) << "pass " << pass;
            EXPECT_NEAR(rc.height, want.height, 1e-3f) << "pass " << pass;
            EXPECT_EQ(r.anchoredPosition(), c.anchoredPosition)
                << "anchored position stays through a parent resize";
        }
        parent.SetSizeDelta({400, 200});
    }
}

TEST_F(RectTransformTest, WorldCornersAreLogicalPixelsUnderTheRootCanvas) {
    RectTransform& r = Node("Box", &root());
    r.SetAnchors({0, 0}, {0, 0});
    r.SetPivot({0, 0});
    r.SetSizeDelta({50, 20});
    r.SetAnchoredPosition({100, 200});
    auto c = r.GetWorldCorners();
    // Corners run from the lower-left through upper-left and upper-right to the lower-right.
    EXPECT_EQ(c[0], vec3(100, 200, 0));
    EXPECT_EQ(c[1], vec3(100, 220, 0));
    EXPECT_EQ(c[2], vec3(150, 220, 0));
    EXPECT_EQ(c[3], vec3(150, 200, 0));
    vec2 local;
    ASSERT_TRUE(RectTransformUtility::ScreenPointToLocalPointInRectangle(r, {110, 205}, local));
    // The local point counts from the pivot, here the lower-left corner: 110 - 100 and 205 - 200.
    EXPECT_NEAR(local.x, 10, 1e-3f);
    EXPECT_NEAR(local.y, 5, 1e-3f);
    // Moving through the plain Transform interface moves the anchored position with it.
    r.SetPosition({300, 400, 0});
    EXPECT_EQ(r.anchoredPosition(), vec2(300, 400));
}

TEST_F(RectTransformTest, ReparentKeepsOrResetsWorldPlacementAndSiblingOrderMoves) {
    RectTransform& a = Node("A", &root(), {-200, 0}, {300, 300});
    RectTransform& b = Node("B", &root(), {200, 100}, {300, 300});
    RectTransform& child = Node("Child", &a, {10, 20}, {40, 40});
    vec3 world = child.position();
    child.SetParent(&b, true);
    EXPECT_NEAR(glm::distance(child.position(), world), 0, 1e-3f);
    // Measured from the root's centre the child is at (-190, 20). Less B's (200, 100), that is
    // (-390, -80).
    EXPECT_EQ(child.anchoredPosition(), vec2(-390, -80));
    child.SetParent(&a, false);
    EXPECT_EQ(child.anchoredPosition(), vec2(-390, -80)) << "local values kept";
    // Going back to A does not bring back (10, 20): the numbers stay and the child moves on
    // screen.
    EXPECT_NEAR(glm::distance(child.position(), a.position() + vec3(-390, -80, 0)), 0, 1e-3f);

    // The child has left B, so these three are B's only children, with indices 0 to 2.
    RectTransform& c1 = Node("C1", &b);
    RectTransform& c2 = Node("C2", &b);
    RectTransform& c3 = Node("C3", &b);
    c3.SetAsFirstSibling();
    EXPECT_EQ(c3.GetSiblingIndex(), 0);
    c3.SetAsLastSibling();
    EXPECT_EQ(c3.GetSiblingIndex(), 2);
    // The order is C1, C2, C3 here; moving C1 to index 1 gives C2, C1, C3.
    c1.SetSiblingIndex(1);
    EXPECT_EQ(b.GetChild(0), &c2);
    EXPECT_EQ(b.GetChild(1), &c1);
}

}  // namespace
}  // namespace engine
