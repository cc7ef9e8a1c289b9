#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json.h"

namespace rewardtasks {

// One row of the level-gem table: the gems of a won level while the player is far from the goal.
struct MMODataLevelDiamond {
    int Level = 0;
    int Diamond = 0;

    // Cells 0 and 1 of a spreadsheet row, in their text form.
    static MMODataLevelDiamond FromCells(const std::vector<std::string>& cells);
    engine::Json ToJson() const;
    static MMODataLevelDiamond FromJson(const engine::Json& row, std::string_view source, size_t index);
};

}  // namespace rewardtasks
