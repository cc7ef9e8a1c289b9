/*
 * Builds the key of a record's progress and compares the value stored under it in the player data
 * with the target. The progress itself is not part of the record or its JSON.
 */
#include "rewardtasks/mmo_task_record.h"

#include "engine/time/calendar.h"
#include "rewardtasks/mmo_user_data.h"

namespace rewardtasks {

// Record ids are a prefix and digits, so "<id>_<task>" and "<id>_<task>_<year>_<day>" never meet.
std::string MMOTaskRecord::RecordKey() const {
    std::string key = RecordID + "_" + std::to_string(TaskID);
    if (TaskType == MMOTaskType::DailyLevel || TaskType == MMOTaskType::DailyAds) {
        // Year and day come from one reading of the clock, so they cannot disagree at the turn of
        // a year. On day 33 of 2024, record "r1" with task 301 gives r1_301_2024_33.
        const engine::LocalDateTime now = engine::Calendar::Now();
        key += "_" + std::to_string(now.year) + "_" + std::to_string(engine::Calendar::DayOfYear(now));
    }
    return key;
}

bool MMOTaskRecord::IsFinished() const {
    return MMOUserData::Instance().GetTaskValue(RecordKey()) >= TargetNum;
}

engine::Json MMOTaskRecord::ToJson() const {
    engine::Json j;
    j["RecordID"] = RecordID;
    j["TaskID"] = TaskID;
    // The type is stored as its number, so renumbering the enumeration would change the meaning of
    // saved records.
    j["TaskType"] = static_cast<int>(TaskType);
    j["RewardNum"] = RewardNum;
    j["TargetNum"] = TargetNum;
    return j;
}

}  // namespace rewardtasks
