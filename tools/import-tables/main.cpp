// import-tables TABLE WORKBOOK.xls [--content DIR]
// Writes DIR/rewardtasks/tables/TABLE.json (DIR defaults to ./content).
#include <CLI/CLI.hpp>

#include "engine/core/log.h"
#include "rewardtasks/mmo_table_asset.h"
#include "tools/import-tables/table_import.h"

int main(int argc, char** argv) {
    CLI::App app{"Fills a reward-task table asset from a legacy .xls workbook"};
    std::string table;
    std::string workbook;
    std::string content = "content";
    app.add_option("table", table, "MMOTableTask or MMOTableLevelDiamond")->required();
    app.add_option("workbook", workbook, "the .xls file; its first sheet is read")->required();
    app.add_option("--content", content, "the content folder");
    // The macro returns from main by itself, with CLI11's exit code, on a bad command line or a
    // request for help.
    CLI11_PARSE(app, argc, argv);

    // The path is built before the table name has been checked; ImportTable refuses an unknown
    // name before it creates any folder or file, so nothing is left at this path.
    const std::filesystem::path output =
        std::filesystem::path(content) / (rewardtasks::TableResourcePath(table) + ".json");
    if (auto s = tools::ImportTable(table, workbook, output); !s) {
        engine::Log::Error(s.message());
        return 1;
    }
    engine::Log::Info("wrote ", output.string());
    return 0;
}
