#include "engine/ui/content_size_fitter.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/layout_rebuilder.h"
#include "engine/ui/text.h"
#include "engine/ui/vertical_layout_group.h"
#include "ui_fixture.h"

namespace engine {
namespace {

using LayoutTest = UiFixture;

TEST_F(LayoutTest, VerticalListWithFitterReportsItsHeightAtOnce) {
    RectTransform& content = Node("Content", &root(), {0, 0}, {300, 0});
    content.SetPivot({0.5f, 1});
    auto* group = content.gameObject().AddComponent<VerticalLayoutGroup>();
    group->SetSpacing(10);
    group->SetPadding({5, 5, 20, 30});
    auto* fitter = content.gameObject().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 10; ++i) Node("Item" + std::to_string(i), &content, {0, 0}, {280, 40});
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content.rect().height, 20 + 10 * 40 + 9 * 10 + 30);
    // Items run down from the top padding, in order.
    auto* third = static_cast<RectTransform*>(content.GetChild(2));
    EXPECT_FLOAT_EQ(third->localPosition().y + 20, -(20 + 2 * 50.0f));

    // A change is current right after the immediate rebuild.
    content.GetChild(9)->gameObject().SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content.rect().height, 20 + 9 * 40 + 8 * 10 + 30);

    // An empty list is just its padding.
    for (Transform* c : content.children()) c->gameObject().SetActive(false);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content.rect().height, 50);
}

TEST_F(LayoutTest, GridWithColumnCountPlacesCellsRowByRow) {
    RectTransform& content = Node("Grid", &root(), {0, 0}, {400, 400});
    content.SetPivot({0, 1});
    auto* grid = content.gameObject().AddComponent<GridLayoutGroup>();
    grid->SetCellSize({100, 50});
    grid->SetSpacing({10, 20});
    grid->SetPadding({4, 0, 6, 0});
    grid->constraint = GridLayoutGroup::Constraint::FixedColumnCount;
    grid->SetConstraintCount(3);
    auto* fitter = content.gameObject().AddComponent<ContentSizeFitter>();
    fitter->SetVerticalFit(ContentSizeFitter::FitMode::PreferredSize);
    for (int i = 0; i < 7; ++i) Node("Cell" + std::to_string(i), &content);
    LayoutRebuilder::ForceRebuildLayoutImmediate(content);
    EXPECT_FLOAT_EQ(content.rect().height, 6 + 3 * 50 + 2 * 20);
    for (int i = 0; i < 7; ++i) {
        SCOPED_TRACE(i);
        auto* cell = static_cast<RectTransform*>(content.GetChild(i));
        EXPECT_EQ(cell->size(), vec2(100, 50));
        // Top-left corner of the cell relative to the grid's top-left corner.
        vec2 topLeft(cell->localPosition().x + cell->rect().x, cell->localPosition().y + cell->rect().y + 50);
        EXPECT_FLOAT_EQ(topLeft.x, 4 + static_cast<float>(i % 3) * 110);
        EXPECT_FLOAT_EQ(topLeft.y, -6 - static_cast<float>(i / 3) * 70);
    }
}

TEST_F(LayoutTest, TextPreferredWidthFollowsItsContent) {
    RectTransform& r = Node("Label", &root(), {0, 0}, {1000, 100});
    auto* text = r.gameObject().AddComponent<Text>();
    text->SetFontSize(40);
    text->SetText("Coins");
    float five = text->preferredWidth();
    text->SetText("Coins and gems");
    EXPECT_GT(five, 40);
    EXPECT_GT(text->preferredWidth(), five * 2);
    // Wrapped at a narrow width the same text takes more lines.
    float oneLine = text->preferredHeight();
    r.SetSizeDelta({120, 100});
    EXPECT_GT(text->preferredHeight(), oneLine * 1.5f);
    // Chinese text is measured with the CJK font (a missing glyph would measure as boxes of one width).
    text->SetText("金币和宝石");
    EXPECT_GT(text->preferredWidth(), 100);
}

}  // namespace
}  // namespace engine
