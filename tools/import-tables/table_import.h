#pragma once
#include <filesystem>
#include <string_view>

#include "engine/core/log.h"
#include "engine/core/status.h"
#include "tools/import-tables/xls_sheet.h"

namespace tools {

// Builds a table from the first sheet of a workbook: the first row is the header, every later row
// becomes one row of the table through T::ParseData.
template <class T>
engine::Result<T> ParseExcel(const std::filesystem::path& pFilePath) {
    engine::Log::Debug(pFilePath.string());
    auto sheet = XlsSheet::ReadExcelContext(pFilePath);
    if (!sheet) return sheet.status();
    engine::Log::Info(T::kClassName, " columns: ", sheet->pColNum, " rows: ", sheet->pRowNum);
    T table;
    // An empty sheet has no header row, and reserves nothing.
    table.mDataList.reserve(sheet->rows.empty() ? 0 : sheet->rows.size() - 1);
    for (size_t r = 1; r < sheet->rows.size(); ++r) table.mDataList.push_back(T::ParseData(sheet->rows[r]));
    return table;
}

// Imports the named table ("MMOTableTask" or "MMOTableLevelDiamond") and writes its asset file.
engine::Status ImportTable(std::string_view className, const std::filesystem::path& workbook,
                           const std::filesystem::path& output);

}  // namespace tools
