#pragma once
#include <string>

#include "engine/storage/json.h"
#include "rewardtasks/mmo_task_type.h"

namespace rewardtasks {

// One active task slot of the player record.
struct MMOTaskRecord {
    std::string RecordID;
    int TaskID = 0;
    MMOTaskType TaskType = MMOTaskType::Unknown;
    int RewardNum = 0;  // from the task the record was created with; never changed
    int TargetNum = 0;

    // The key of this record's progress value. Daily types add the local year and day of the year,
    // so a new key comes into use at every local midnight.
    std::string RecordKey() const;
    // Progress (in the player record) has reached the target; a target of 0 or less is met at once.
    bool IsFinished() const;

    engine::Json ToJson() const;
};

}  // namespace rewardtasks
