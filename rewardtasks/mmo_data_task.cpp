/*
 * Builds task rows from spreadsheet cells or JSON and writes them to JSON. The cell form depends
 * on column order, the JSON form on key names that ToJson and FromJson share.
 */
#include "rewardtasks/mmo_data_task.h"

#include "engine/core/log.h"
#include "engine/storage/decimal.h"
#include "rewardtasks/mmo_table_asset.h"

namespace rewardtasks {
namespace {
// Returns a reference, so the fallback for a short row must be static; a local string would be
// gone by the time the caller reads it.
const std::string& Cell(const std::vector<std::string>& cells, size_t i) {
    static const std::string kEmpty;
    return i < cells.size() ? cells[i] : kEmpty;
}
}  // namespace

MMODataTask MMODataTask::FromCells(const std::vector<std::string>& cells) {
    MMODataTask row;
    row.TaskID = engine::ParseInt(Cell(cells, 0));
    row.GroupID = engine::ParseInt(Cell(cells, 1));
    // In cells the type is text and goes through its own parser, while JSON holds it as a number.
    row.TaskType = ParseTaskType(Cell(cells, 2));
    row.TaskName = Cell(cells, 3);
    row.TaskDesc = Cell(cells, 4);
    row.RewardNum = engine::ParseInt(Cell(cells, 5));
    row.TargetNum = engine::ParseInt(Cell(cells, 6));
    row.NextTaskID = engine::ParseInt(Cell(cells, 7));
    return row;
}

engine::Json MMODataTask::ToJson() const {
    engine::Json j;
    j["TaskID"] = TaskID;
    j["GroupID"] = GroupID;
    j["TaskType"] = static_cast<int>(TaskType);
    j["TaskName"] = TaskName;
    j["TaskDesc"] = TaskDesc;
    j["RewardNum"] = RewardNum;
    j["TargetNum"] = TargetNum;
    j["NextTaskID"] = NextTaskID;
    return j;
}

MMODataTask MMODataTask::FromJson(const engine::Json& json, std::string_view source, size_t index) {
    const TableRowReader r(json, source, index);
    MMODataTask row;
    row.TaskID = r.Int("TaskID");
    row.GroupID = r.Int("GroupID");
    const int type = r.Int("TaskType");
    row.TaskType = TaskTypeFromInt(type);
    // A stored 0 may stand for Unknown without a report. Another number that maps to Unknown is
    // logged with its source and row, and the row is still returned with that type.
    if (row.TaskType == MMOTaskType::Unknown && type != 0)
        engine::Log::Error(source, ": row ", index, " field TaskType has no type ", type);
    row.TaskName = r.Text("TaskName");
    row.TaskDesc = r.Text("TaskDesc");
    row.RewardNum = r.Int("RewardNum");
    row.TargetNum = r.Int("TargetNum");
    row.NextTaskID = r.Int("NextTaskID");
    return row;
}

}  // namespace rewardtasks
