#pragma once
#include <filesystem>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/status.h"
#include "tools/import-tables/table_columns.h"
#include "tools/import-tables/xls_sheet.h"

namespace tools {

// Builds a table from the first sheet of a workbook: the first row is the header, every later row
// that is not wholly empty becomes one row of the table through T::ParseData. Any cell that does
// not hold what its column must (see TableColumns) fails the whole import.
template <class T>
engine::Result<T> ParseExcel(const std::filesystem::path& pFilePath) {
    engine::Log::Debug(pFilePath.string());
    auto sheet = XlsSheet::ReadExcelContext(pFilePath);
    if (!sheet) return sheet.status();
    engine::Log::Info(T::kClassName, " columns: ", sheet->pColNum, " rows: ", sheet->pRowNum);
    if (engine::Status s = TableColumns::Check(T::kClassName, pFilePath, sheet->rows); !s) return s;
    T table;
    // An empty sheet has no header row, and reserves nothing.
    table.mDataList.reserve(sheet->rows.empty() ? 0 : sheet->rows.size() - 1);
    for (size_t r = 1; r < sheet->rows.size(); ++r)
        if (!TableColumns::WhollyEmpty(sheet->rows[r]))
            table.mDataList.push_back(T::ParseData(sheet->rows[r]));
    return table;
}

// Imports the named table ("MMOTableTask" or "MMOTableLevelDiamond") and writes its asset file.
engine::Status ImportTable(std::string_view className, const std::filesystem::path& workbook,
                           const std::filesystem::path& output);

}  // namespace tools
