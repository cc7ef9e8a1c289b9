#pragma once

namespace engine {
class GridLayoutGroup;
class Transform;
}  // namespace engine

namespace ui {

class ItemPool;

// Sizes shared by the pooled containers and the ticker.
class LayoutMetrics {
  public:
    // The length of a run of items: their summed length and a spacing between each two. An empty
    // run is 0 long (no spacing before the first item).
    static float RunLength(float sum, int count, float spacing);
    // How many cells fit into `extent`: floor((extent + spacing) / (spacing + cell)), at least 1 so
    // that an extent narrower than one cell still holds a column (row). `owner` names the log line
    // for a cell and spacing that sum to nothing.
    static int CellsThatFit(float extent, float spacing, float cell, const char* owner);
    // Number of lines of `perLine` cells holding `count` items (perLine is at least 1).
    static int Lines(int count, int perLine);
    // The run length of the shown items' sizes along `axis` (0 width, 1 height).
    static float ShownRunLength(const ItemPool& items, int axis, float spacing);
    // The run length of the active UI nodes directly under `content`, whether shown items or not.
    static float ActiveChildrenRunLength(const engine::Transform& content, int axis, float spacing);

    // The columns of a vertical grid as wide as its content.
    static int GridColumns(const engine::GridLayoutGroup& grid, const char* owner);
    // The height of a vertical grid of `count` items: the rows, the spacing between them and the top
    // padding (the bottom padding is not added).
    static float VerticalGridHeight(const engine::GridLayoutGroup& grid, int count, const char* owner);
};

}  // namespace ui
