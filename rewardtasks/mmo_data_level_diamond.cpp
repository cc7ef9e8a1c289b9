/*
 * Converts a level row from spreadsheet cells, to JSON and back from JSON; both JSON methods must
 * use the same keys.
 */
#include "rewardtasks/mmo_data_level_diamond.h"

#include "engine/storage/decimal.h"
#include "rewardtasks/mmo_table_asset.h"

namespace rewardtasks {

MMODataLevelDiamond MMODataLevelDiamond::FromCells(const std::vector<std::string>& cells) {
    MMODataLevelDiamond row;
    // Each cell has its own size check, so a short row leaves the remaining fields at 0.
    if (cells.size() > 0) row.Level = engine::ParseInt(cells[0]);
    if (cells.size() > 1) row.Diamond = engine::ParseInt(cells[1]);
    return row;
}

engine::Json MMODataLevelDiamond::ToJson() const {
    engine::Json j;
    j["Level"] = Level;
    j["Diamond"] = Diamond;
    return j;
}

MMODataLevelDiamond MMODataLevelDiamond::FromJson(const engine::Json& json, std::string_view source,
                                                  size_t index) {
    const TableRowReader r(json, source, index);
    // The braces fill the fields in their declared order; swapping the two members would swap the
    // values silently.
    return {r.Int("Level"), r.Int("Diamond")};
}

}  // namespace rewardtasks
