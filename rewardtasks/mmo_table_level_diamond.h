#pragma once
#include "rewardtasks/mmo_data_level_diamond.h"
#include "rewardtasks/mmo_table_base.h"

namespace rewardtasks {

// The level-gem table, searched by Level.
class MMOTableLevelDiamond : public MMOTableBase<MMOTableLevelDiamond, MMODataLevelDiamond> {
  public:
    static constexpr const char* kClassName = "MMOTableLevelDiamond";
    static int RowId(const MMODataLevelDiamond& row) { return row.Level; }
};

}  // namespace rewardtasks
