#include "tools/import-tables/xls_sheet.h"

#include <freexl.h>

#include <charconv>
#include <cmath>

namespace tools {
namespace {

std::string NumberText(double value) {
    char text[64];
    if (std::floor(value) == value && std::fabs(value) < 1e15) {
        auto [end, ec] = std::to_chars(text, text + sizeof text, static_cast<long long>(value));
        return std::string(text, end);
    }
    auto [end, ec] = std::to_chars(text, text + sizeof text, value);
    return std::string(text, end);
}

std::string CellText(const FreeXL_CellValue& cell) {
    switch (cell.type) {
        case FREEXL_CELL_INT:
            return std::to_string(cell.value.int_value);
        case FREEXL_CELL_DOUBLE:
            return NumberText(cell.value.double_value);
        case FREEXL_CELL_TEXT:
        case FREEXL_CELL_SST_TEXT:
        case FREEXL_CELL_DATE:
        case FREEXL_CELL_DATETIME:
        case FREEXL_CELL_TIME:
            return cell.value.text_value ? cell.value.text_value : "";
        default:
            return {};
    }
}

}  // namespace

engine::Result<XlsSheet> XlsSheet::ReadExcelContext(const std::filesystem::path& pFilePath) {
    const std::string name = pFilePath.string();
    const void* handle = nullptr;
    int rc = freexl_open(name.c_str(), &handle);
    if (rc != FREEXL_OK) {
        if (handle) freexl_close(handle);
        return engine::Status::Error(name + ": not a readable .xls workbook (FreeXL error " +
                                     std::to_string(rc) + ")");
    }
    XlsSheet sheet;
    unsigned int rows = 0;
    unsigned short cols = 0;
    unsigned int sheets = 0;
    rc = freexl_get_info(handle, FREEXL_BIFF_SHEET_COUNT, &sheets);
    if (rc == FREEXL_OK && sheets == 0) {
        freexl_close(handle);
        return engine::Status::Error(name + ": the workbook has no sheet");
    }
    if (rc == FREEXL_OK) rc = freexl_select_active_worksheet(handle, 0);
    if (rc == FREEXL_OK) rc = freexl_worksheet_dimensions(handle, &rows, &cols);
    if (rc != FREEXL_OK) {
        freexl_close(handle);
        return engine::Status::Error(name + ": first sheet cannot be read (FreeXL error " +
                                     std::to_string(rc) + ")");
    }
    sheet.pRowNum = static_cast<int>(rows);
    sheet.pColNum = cols;
    sheet.rows.resize(rows);
    for (unsigned int r = 0; r < rows; ++r) {
        sheet.rows[r].reserve(cols);
        for (unsigned short c = 0; c < cols; ++c) {
            FreeXL_CellValue cell;
            if (freexl_get_cell_value(handle, r, c, &cell) != FREEXL_OK) cell.type = FREEXL_CELL_NULL;
            sheet.rows[r].push_back(CellText(cell));
        }
    }
    freexl_close(handle);
    return sheet;
}

}  // namespace tools
