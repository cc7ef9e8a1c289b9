#pragma once
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/status.h"

namespace tools {

// The first sheet of a legacy binary workbook, every cell in its text form: texts as written,
// whole numbers without a decimal point ("12" for 12.0), other numbers in their shortest form,
// dates and times as ISO text, empty cells as "".
struct XlsSheet {
    int pColNum = 0;
    int pRowNum = 0;
    std::vector<std::vector<std::string>> rows;

    // Opens the file read-only, so others may read it at the same time. It is read in a child process:
    // a workbook that crashes the reader, or claims more cells than the format holds, is an error.
    static engine::Result<XlsSheet> ReadExcelContext(const std::filesystem::path& pFilePath);
};

}  // namespace tools
