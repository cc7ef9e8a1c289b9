#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/status.h"

namespace tools {

// What each column of a table's workbook must hold, checked cell by cell before a row is built: a
// table asset is never written from a workbook with one cell that would read as something else.
class TableColumns {
  public:
    static bool WhollyEmpty(const std::vector<std::string>& row);
    enum class Kind { Whole, Text, TaskType };
    struct Column {
        const char* name;
        Kind kind;
    };

    // The columns of table `className`, in sheet order; empty for an unknown table.
    static const std::vector<Column>& Of(std::string_view className);
    // The header row must name the columns in order; every later row that is not wholly empty must
    // hold a whole number in the range of an int in each whole column (trimmed text, or a number
    // cell without a fraction) and a known task type name in a task-type column. The error names
    // the workbook, the row and column (as a spreadsheet shows them) and the cell's text.
    static engine::Status Check(std::string_view className, const std::filesystem::path& workbook,
                                const std::vector<std::vector<std::string>>& rows);
};

}  // namespace tools
