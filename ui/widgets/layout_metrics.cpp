/*
 * Works out run lengths and grid sizes from item sizes, counts and spacing, and changes no layout
 * itself. Both measuring methods end in RunLength; the grid height goes from content width to
 * columns, then to rows, then to a length.
 */
#include "ui/widgets/layout_metrics.h"

#include <algorithm>
#include <cmath>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/grid_layout_group.h"
#include "engine/ui/rect_transform.h"
#include "ui/widgets/item_pool.h"

namespace ui {

float LayoutMetrics::RunLength(float sum, int count, float spacing) {
    if (count <= 0) return 0;
    // Three items of 100 with a spacing of 10 give 300 + 10 * 2 = 320.
    return sum + spacing * static_cast<float>(count - 1);
}

int LayoutMetrics::CellsThatFit(float extent, float spacing, float cell, const char* owner) {
    float pitch = spacing + cell;
    // The negated test also catches a NaN pitch, which a plain pitch <= 0 would let through.
    if (!(pitch > 0)) {
        engine::Log::Error(owner, ": cell size and spacing sum to ", pitch, "; one cell per line is used");
        return 1;
    }
    // The extra spacing makes up for the last cell having no gap after it: extent 320, spacing 10
    // and cell 100 give 330 / 110 = 3, where 320 / 110 would give only 2.
    float n = std::floor((extent + spacing) / pitch);
    if (!(n >= 1)) return 1;
    // The cap keeps a huge or infinite quotient within the range of int, outside which the cast is
    // undefined.
    return static_cast<int>(std::min(n, 1e6f));
}

int LayoutMetrics::Lines(int count, int perLine) {
    if (count <= 0 || perLine <= 0) return 0;
    // A part-filled line counts as a whole one: 7 items at 3 per line take 3 lines.
    return static_cast<int>(std::ceil(static_cast<float>(count) / static_cast<float>(perLine)));
}

float LayoutMetrics::ShownRunLength(const ItemPool& items, int axis, float spacing) {
    float sum = 0;
    int n = 0;
    items.ForEach([&](const engine::RectTransform& r) {
        sum += r.size()[axis];
        ++n;
    });
    return RunLength(sum, n, spacing);
}

float LayoutMetrics::ActiveChildrenRunLength(const engine::Transform& content, int axis, float spacing) {
    float sum = 0;
    int n = 0;
    for (engine::Transform* c : content.children()) {
        auto* r = dynamic_cast<engine::RectTransform*>(c);
        if (!r || !r->gameObject().activeSelf()) continue;
        sum += r->size()[axis];
        ++n;
    }
    return RunLength(sum, n, spacing);
}

int LayoutMetrics::GridColumns(const engine::GridLayoutGroup& grid, const char* owner) {
    engine::RectTransform* content = grid.rectTransform();
    float width = content ? content->size().x : 0;
    return CellsThatFit(width, grid.spacing.x, grid.cellSize.x, owner);
}

float LayoutMetrics::VerticalGridHeight(const engine::GridLayoutGroup& grid, int count, const char* owner) {
    int rows = Lines(count, GridColumns(grid, owner));
    return RunLength(grid.cellSize.y * static_cast<float>(rows), rows, grid.spacing.y) +
           static_cast<float>(grid.padding().top);
}

}  // namespace ui
