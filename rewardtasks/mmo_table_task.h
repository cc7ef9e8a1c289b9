#pragma once
#include "rewardtasks/mmo_data_task.h"
#include "rewardtasks/mmo_table_base.h"

namespace rewardtasks {

// The task table, searched by TaskID.
class MMOTableTask : public MMOTableBase<MMOTableTask, MMODataTask> {
  public:
    static constexpr const char* kClassName = "MMOTableTask";
    static int RowId(const MMODataTask& row) { return row.TaskID; }
};

}  // namespace rewardtasks
