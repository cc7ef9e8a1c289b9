/*
 * Measures and places children in a grid of equal cells. The input methods work out how many
 * columns and rows are needed and report the resulting sizes; SetCellsAlongAxis then sizes the
 * children in the horizontal pass and positions them in the vertical one. The order matters,
 * because a flexible grid derives its row count from the width the rectangle already has.
 * Constraint counts are read through safeConstraint, which keeps the divisors positive.
 */
#include "engine/ui/grid_layout_group.h"

#include <algorithm>
#include <climits>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"

namespace engine {

void GridLayoutGroup::SetCellSize(vec2 v) {
    // An equal value returns early, so setting the same size repeatedly does not mark the layout
    // dirty.
    if (v == cellSize) return;
    cellSize = v;
    SetDirty();
}
void GridLayoutGroup::SetSpacing(vec2 v) {
    if (v == spacing) return;
    spacing = v;
    SetDirty();
}
void GridLayoutGroup::SetConstraintCount(int n) {
    if (n == constraintCount) return;
    constraintCount = n;
    SetDirty();
}

// Counts below 1 are logged and replaced by 1, since callers divide and take remainders by the
// result. The field itself keeps its value, so the message comes back on later passes.
int GridLayoutGroup::safeConstraint() const {
    if (constraintCount >= 1) return constraintCount;
    Log::Error("GridLayoutGroup on ", gameObject().name(), ": constraint count ", constraintCount,
               " taken as 1");
    return 1;
}

void GridLayoutGroup::CalculateLayoutInputHorizontal() {
    LayoutGroup::CalculateLayoutInputHorizontal();
    int minColumns, preferredColumns;
    if (constraint == Constraint::FixedColumnCount) {
        minColumns = preferredColumns = safeConstraint();
    } else if (constraint == Constraint::FixedRowCount) {
        // Rounds up to whole columns; the small subtraction stops float error from adding one.
        // With 3 fixed rows, 7 children give ceil(2.332) = 3 columns and 6 give ceil(1.999) = 2.
        minColumns = preferredColumns = static_cast<int>(
            std::ceil(static_cast<float>(count()) / static_cast<float>(safeConstraint()) - 0.001f));
    } else {
        minColumns = 1;
        // Without a constraint, the preferred shape is close to a square: 10 children ask for
        // ceil(3.16) = 4 columns, while the minimum stays at one.
        preferredColumns = static_cast<int>(std::ceil(std::sqrt(static_cast<float>(count()))));
    }
    float pad = static_cast<float>(padding_.horizontal());
    // Each column brings its spacing and the last one is taken back, as gaps lie only between
    // cells. With padding 20, cells of 100 and spacing 10, 3 columns need 20 + 330 - 10 = 340.
    SetLayoutInputForAxis(pad + (cellSize.x + spacing.x) * static_cast<float>(minColumns) - spacing.x,
                          pad + (cellSize.x + spacing.x) * static_cast<float>(preferredColumns) - spacing.x,
                          -1, 0);
}

void GridLayoutGroup::CalculateLayoutInputVertical() {
    int minRows;
    if (constraint == Constraint::FixedColumnCount) {
        minRows = static_cast<int>(
            std::ceil(static_cast<float>(count()) / static_cast<float>(safeConstraint()) - 0.001f));
    } else if (constraint == Constraint::FixedRowCount) {
        minRows = safeConstraint();
    } else {
        // Reads the current width, so the horizontal layout must be applied first or the row count
        // belongs to the old width. One spacing is added because the last column needs no gap
        // after it: a width of 320 without padding, with cells of 100 and spacing 10, gives 330 /
        // 110 = 3 columns. The 0.001 keeps an exact fit from rounding down.
        float width = rectTransform() ? rectTransform()->size().x : 0;
        float step = cellSize.x + spacing.x;
        int cellCountX =
            step <= 0
                ? 1
                : std::max(1, static_cast<int>(std::floor(
                                  (width - static_cast<float>(padding_.horizontal()) + spacing.x + 0.001f) /
                                  step)));
        minRows = static_cast<int>(std::ceil(static_cast<float>(count()) / static_cast<float>(cellCountX)));
    }
    float space = static_cast<float>(padding_.vertical()) +
                  (cellSize.y + spacing.y) * static_cast<float>(minRows) - spacing.y;
    // Minimum and preferred height are equal: once the columns are known, the row count leaves no
    // choice.
    SetLayoutInputForAxis(space, space, -1, 1);
}

void GridLayoutGroup::SetCellsAlongAxis(int axis) {
    RectTransform* self = rectTransform();
    if (!self) return;
    int n = count();
    if (axis == 0) {
        // Sizes first; positions follow in the vertical pass, once both sizes are known.
        for (RectTransform* child : rectChildren_) {
            // Both anchors sit on the parent's top left corner, so the size delta is the child's
            // whole size and does not follow the parent.
            child->SetAnchors({0, 1}, {0, 1});
            child->SetSizeDelta(cellSize);
        }
        return;
    }
    float width = self->size().x, height = self->size().y;
    int cellCountX = 1, cellCountY = 1;
    if (constraint == Constraint::FixedColumnCount) {
        cellCountX = safeConstraint();
        // Integer division rounded up: 7 children in 3 columns give 2 + 1 = 3 rows. When they all
        // fit in one row, the count stays 1.
        if (n > cellCountX) cellCountY = n / cellCountX + (n % cellCountX > 0 ? 1 : 0);
    } else if (constraint == Constraint::FixedRowCount) {
        cellCountY = safeConstraint();
        if (n > cellCountY) cellCountX = n / cellCountY + (n % cellCountY > 0 ? 1 : 0);
    } else {
        float sx = cellSize.x + spacing.x, sy = cellSize.y + spacing.y;
        // A step of zero or less would break the division, so the line takes any number of cells;
        // the clamps below cut the used count to the number of children.
        cellCountX =
            sx <= 0
                ? INT_MAX
                : std::max(
                      1, static_cast<int>(std::floor(
                             (width - static_cast<float>(padding_.horizontal()) + spacing.x + 0.001f) / sx)));
        cellCountY =
            sy <= 0
                ? INT_MAX
                : std::max(
                      1, static_cast<int>(std::floor(
                             (height - static_cast<float>(padding_.vertical()) + spacing.y + 0.001f) / sy)));
    }
    // The corner's value holds two flags: the remainder is 1 for the right side and the quotient
    // is 1 for the lower side. LowerLeft is 2, so cornerX is 0 and cornerY is 1.
    int cornerX = static_cast<int>(startCorner) % 2;
    int cornerY = static_cast<int>(startCorner) / 2;
    int cellsPerMainAxis, actualX, actualY;
    int safeN = std::max(n, 1);
    if (startAxis == StartAxis::Horizontal) {
        cellsPerMainAxis = cellCountX;
        // The used cells are counted apart from the available ones, so that alignment moves the
        // occupied block only. With room for 5 columns and 2 children, actualX is 2, while
        // cellsPerMainAxis stays 5 for the indexing.
        actualX = std::clamp(cellCountX, 1, safeN);
        actualY = std::clamp(
            cellCountY, 1,
            static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis))));
    } else {
        cellsPerMainAxis = cellCountY;
        actualY = std::clamp(cellCountY, 1, safeN);
        actualX = std::clamp(
            cellCountX, 1,
            static_cast<int>(std::ceil(static_cast<float>(n) / static_cast<float>(cellsPerMainAxis))));
    }
    vec2 required(static_cast<float>(actualX) * cellSize.x + static_cast<float>(actualX - 1) * spacing.x,
                  static_cast<float>(actualY) * cellSize.y + static_cast<float>(actualY - 1) * spacing.y);
    vec2 start(GetStartOffset(0, required.x), GetStartOffset(1, required.y));
    for (int i = 0; i < n; ++i) {
        int px, py;
        if (startAxis == StartAxis::Horizontal) {
            // With 3 cells per row, child 4 lands in column 1 of row 1.
            px = i % cellsPerMainAxis;
            py = i / cellsPerMainAxis;
        } else {
            px = i / cellsPerMainAxis;
            py = i % cellsPerMainAxis;
        }
        // Mirrors the index within the used block, so in a block 3 wide, column 0 becomes 2 and a
        // short last row keeps to the right.
        if (cornerX == 1) px = actualX - 1 - px;
        if (cornerY == 1) py = actualY - 1 - py;
        RectTransform& child = *rectChildren_[static_cast<size_t>(i)];
        SetChildAlongAxis(child, 0, start.x + (cellSize.x + spacing.x) * static_cast<float>(px), cellSize.x);
        SetChildAlongAxis(child, 1, start.y + (cellSize.y + spacing.y) * static_cast<float>(py), cellSize.y);
    }
}

}  // namespace engine
