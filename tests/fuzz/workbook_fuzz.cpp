// A legacy workbook through the table importer, cells checked as for the task table.
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <string>

#include "rewardtasks/mmo_table_task.h"
#include "tools/import-tables/table_import.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    // The process id keeps parallel runs apart; inputs within one run overwrite the same file.
    static const std::filesystem::path file =
        std::filesystem::temp_directory_path() / ("shadowstep-fuzz-" + std::to_string(getpid()) + ".xls");
    {
        // The block closes the stream, so all bytes are written out before the importer opens the
        // file.
        std::ofstream out(file, std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    (void)tools::ParseExcel<rewardtasks::MMOTableTask>(file);
    // With an error code a failed removal does not throw, which would look like a crash.
    std::error_code ec;
    std::filesystem::remove(file, ec);
    return 0;
}
