#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/storage/json.h"
#include "rewardtasks/mmo_task_type.h"

namespace rewardtasks {

// One row of the task table.
struct MMODataTask {
    int TaskID = 0;
    int GroupID = 0;  // -1: the successor of this task is always announced
    MMOTaskType TaskType = MMOTaskType::Unknown;
    std::string TaskName;
    std::string TaskDesc;  // may hold one number placeholder
    int RewardNum = 0;
    int TargetNum = 0;
    int NextTaskID = 0;  // an id without a row ends the chain

    // Cells 0 to 7 of a spreadsheet row, each in its text form; missing cells read as empty.
    static MMODataTask FromCells(const std::vector<std::string>& cells);
    engine::Json ToJson() const;
    static MMODataTask FromJson(const engine::Json& row, std::string_view source, size_t index);
};

}  // namespace rewardtasks
