/*
 * Chooses the table type by its class name, parses the workbook into it and writes it out as
 * indented JSON. A new table needs its own branch in ImportTable.
 */
#include "tools/import-tables/table_import.h"

#include <fstream>

#include "rewardtasks/mmo_table_level_diamond.h"
#include "rewardtasks/mmo_table_task.h"

namespace tools {
namespace {

template <class T>
engine::Status Write(const std::filesystem::path& workbook, const std::filesystem::path& output) {
    // Parsing comes before the output is opened and truncated, so a refused workbook leaves an
    // existing asset as it was.
    auto table = ParseExcel<T>(workbook);
    if (!table) return table.status();
    std::error_code ec;
    // The error code is not examined: if the folder is missing, the open fails and the test below
    // reports it.
    if (output.has_parent_path()) std::filesystem::create_directories(output.parent_path(), ec);
    std::ofstream out(output, std::ios::binary | std::ios::trunc);
    out << table->ToJson().dump(2) << '\n';
    // Closing flushes the buffered text, so the test that follows also sees a write that fails
    // only then, as on a full disk.
    out.close();
    if (!out) return engine::Status::Error(output.string() + ": cannot be written");
    return engine::Status::Ok();
}

}  // namespace

engine::Status ImportTable(std::string_view className, const std::filesystem::path& workbook,
                           const std::filesystem::path& output) {
    if (className == rewardtasks::MMOTableTask::kClassName)
        return Write<rewardtasks::MMOTableTask>(workbook, output);
    if (className == rewardtasks::MMOTableLevelDiamond::kClassName)
        return Write<rewardtasks::MMOTableLevelDiamond>(workbook, output);
    return engine::Status::Error("unknown table " + std::string(className));
}

}  // namespace tools
