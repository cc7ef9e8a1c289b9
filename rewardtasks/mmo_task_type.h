#pragma once
#include <string_view>

namespace rewardtasks {

enum class MMOTaskType {
    Unknown = 0,
    GetDiamond = 1,
    PassLevel = 2,
    WatchAds = 3,
    DailyLevel = 4,
    DailyAds = 5,
    RiseRank = 6,
    Final = 7,
};

inline constexpr int kMMOTaskTypeCount = 8;

const char* ToString(MMOTaskType type);
// The type spelled exactly as its name; any other text (other letter case, empty) is Unknown.
MMOTaskType ParseTaskType(std::string_view name);
// The type of an integer value; values outside the enumeration are Unknown.
MMOTaskType TaskTypeFromInt(int value);

}  // namespace rewardtasks
