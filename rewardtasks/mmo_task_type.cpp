/*
 * Converts task types to and from names and integers, with Unknown standing in for whatever does
 * not match.
 */
#include "rewardtasks/mmo_task_type.h"

namespace rewardtasks {
namespace {
// Indexed by the enumeration's value, so the order must follow it; a misplaced name would break
// both directions.
constexpr const char* kNames[kMMOTaskTypeCount] = {"Unknown",    "GetDiamond", "PassLevel", "WatchAds",
                                                   "DailyLevel", "DailyAds",   "RiseRank",  "Final"};
}

const char* ToString(MMOTaskType type) {
    const int i = static_cast<int>(type);
    return i >= 0 && i < kMMOTaskTypeCount ? kNames[i] : kNames[0];
}

MMOTaskType ParseTaskType(std::string_view name) {
    for (int i = 0; i < kMMOTaskTypeCount; ++i)
        if (name == kNames[i]) return static_cast<MMOTaskType>(i);
    return MMOTaskType::Unknown;
}

MMOTaskType TaskTypeFromInt(int value) {
    // The range is tested before the cast: 7 gives Final, while 8 and -1 give Unknown.
    return value >= 0 && value < kMMOTaskTypeCount ? static_cast<MMOTaskType>(value) : MMOTaskType::Unknown;
}

}  // namespace rewardtasks
