/*
 * Compares a workbook's cells with the layout its table expects. Of picks the column list by class
 * name; Check holds the header row against it, then walks the data rows and stops at the first bad
 * cell, so one run reports one fault. Columns are matched by position, and cells to the right of
 * the last known column are not looked at.
 */
#include "tools/import-tables/table_columns.h"

#include <string_view>

#include "engine/core/shown_value.h"
#include "engine/storage/decimal.h"
#include "rewardtasks/mmo_task_type.h"

namespace tools {
namespace {

using Kind = TableColumns::Kind;

// Turns zero-based indexes into a spreadsheet name. Column letters have no zero digit, hence the c
// - 1: row 1, column 27 starts with c = 28, gives 'B', then c = 1 gives 'A', so the name is "AB2".
std::string CellName(size_t row, size_t column) {
    std::string letters;
    for (size_t c = column + 1; c > 0; c = (c - 1) / 26)
        letters.insert(letters.begin(), char('A' + (c - 1) % 26));
    return letters + std::to_string(row + 1);
}

// A row may be shorter than the column list; its missing cells read as empty. The empty string is
// static so that the returned reference stays valid.
const std::string& CellAt(const std::vector<std::string>& row, size_t i) {
    static const std::string kEmpty;
    return i < row.size() ? row[i] : kEmpty;
}

}  // namespace

bool TableColumns::WhollyEmpty(const std::vector<std::string>& row) {
    for (const std::string& cell : row)
        if (cell.find_first_not_of(" \t") != std::string::npos) return false;
    return true;
}

// The order of the entries is the order required in the sheet. The lists are static, so callers
// may keep the reference.
const std::vector<TableColumns::Column>& TableColumns::Of(std::string_view className) {
    static const std::vector<Column> kTask = {
        {"TaskID", Kind::Whole},    {"GroupID", Kind::Whole},    {"TaskType", Kind::TaskType},
        {"TaskName", Kind::Text},   {"TaskDesc", Kind::Text},    {"RewardNum", Kind::Whole},
        {"TargetNum", Kind::Whole}, {"NextTaskID", Kind::Whole},
    };
    static const std::vector<Column> kLevelDiamond = {{"Level", Kind::Whole}, {"Diamond", Kind::Whole}};
    static const std::vector<Column> kNone;
    if (className == "MMOTableTask") return kTask;
    if (className == "MMOTableLevelDiamond") return kLevelDiamond;
    return kNone;
}

engine::Status TableColumns::Check(std::string_view className, const std::filesystem::path& workbook,
                                   const std::vector<std::vector<std::string>>& rows) {
    const std::vector<Column>& columns = Of(className);
    const std::string where = workbook.string() + ": ";
    if (columns.empty())
        return engine::Status::Error(where + "no columns are known for " + std::string(className));
    // A sheet without rows has no header to compare and passes as an empty table.
    if (rows.empty()) return engine::Status::Ok();
    std::string wanted, found;
    // The loop runs on after a mismatch so that the error can show both header rows in full.
    bool headerMatches = true;
    for (size_t c = 0; c < columns.size(); ++c) {
        wanted += (c ? "," : "") + std::string(columns[c].name);
        found += (c ? "," : "") + engine::ShownValue::Of(CellAt(rows[0], c));
        if (CellAt(rows[0], c) != columns[c].name) headerMatches = false;
    }
    if (!headerMatches)
        return engine::Status::Error(where + "the header row is " + found + "; " + std::string(className) +
                                     " has the columns " + wanted);
    // Blank rows are skipped but still counted in r, so the cell name in an error matches the
    // sheet.
    for (size_t r = 1; r < rows.size(); ++r) {
        if (WhollyEmpty(rows[r])) continue;
        for (size_t c = 0; c < columns.size(); ++c) {
            const std::string& cell = CellAt(rows[r], c);
            const Column& column = columns[c];
            std::string fault;
            int whole = 0;
            if (column.kind == Kind::Whole && !engine::TryParseInt(cell, whole))
                fault = "is not a whole number from -2147483648 to 2147483647";
            else if (column.kind == Kind::TaskType &&
                     rewardtasks::ParseTaskType(cell) == rewardtasks::MMOTaskType::Unknown)
                fault = "is not a task type";
            if (!fault.empty())
                return engine::Status::Error(where + "cell " + CellName(r, c) + " (" + column.name + ") '" +
                                             engine::ShownValue::Of(cell) + "' " + fault);
        }
    }
    return engine::Status::Ok();
}

}  // namespace tools
