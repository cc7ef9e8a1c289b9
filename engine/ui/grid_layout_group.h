/*
 * Declares a layout group that arranges its children in equal cells, along with the name tables
 * for its three enums. Layout runs through four overrides, input and placement for each axis, and
 * both placement calls share one private method. The setters mark the layout dirty when a value
 * changes; writing the public fields directly does not.
 */
#pragma once
#include "engine/ui/layout_group.h"

namespace engine {

// Children in cells of one size, filled row by row (or column by column) from a start corner. The
// constraint fixes the column or row count; flexible fits as many columns as the width allows.
class GridLayoutGroup : public LayoutGroup {
  public:
    // The order is part of the logic: placement splits the value by 2 into a right flag and a
    // lower flag, so reordering would move the start corner.
    enum class Corner { UpperLeft, UpperRight, LowerLeft, LowerRight };
    enum class StartAxis { Horizontal, Vertical };
    enum class Constraint { Flexible, FixedColumnCount, FixedRowCount };

    vec2 cellSize = {100, 100};
    vec2 spacing = {0, 0};
    Corner startCorner = Corner::UpperLeft;
    StartAxis startAxis = StartAxis::Horizontal;
    Constraint constraint = Constraint::Flexible;
    // Read only under the two fixed constraints; values below 1 count as 1.
    int constraintCount = 2;

    void SetCellSize(vec2 v);
    void SetSpacing(vec2 v);
    void SetConstraintCount(int n);

    void CalculateLayoutInputHorizontal() override;
    void CalculateLayoutInputVertical() override;
    void SetLayoutHorizontal() override { SetCellsAlongAxis(0); }
    void SetLayoutVertical() override { SetCellsAlongAxis(1); }

  private:
    void SetCellsAlongAxis(int axis);
    int count() const { return static_cast<int>(rectChildren_.size()); }
    int safeConstraint() const;
};

// The numbers repeat the enumerator values by hand, so a change to the enum must be made here too.
template <>
struct EnumNames<GridLayoutGroup::Corner> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {
            {"UpperLeft", 0}, {"UpperRight", 1}, {"LowerLeft", 2}, {"LowerRight", 3}};
        return t;
    }
};
template <>
struct EnumNames<GridLayoutGroup::StartAxis> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {{"Horizontal", 0}, {"Vertical", 1}};
        return t;
    }
};
template <>
struct EnumNames<GridLayoutGroup::Constraint> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {
            {"Flexible", 0}, {"FixedColumnCount", 1}, {"FixedRowCount", 2}};
        return t;
    }
};

}  // namespace engine
