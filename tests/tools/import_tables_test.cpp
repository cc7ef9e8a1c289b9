#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>

#include "engine/core/log_capture.h"
#include "engine/scene/resources.h"
#include "engine/storage/json.h"
#include "rewardtasks/mmo_table_asset.h"
#include "rewardtasks/mmo_table_level_diamond.h"
#include "rewardtasks/mmo_table_task.h"
#include "tests/support/temp_folder.h"
#include "tools/import-tables/table_import.h"

namespace {

namespace fs = std::filesystem;
using rewardtasks::MMOTableLevelDiamond;
using rewardtasks::MMOTableTask;
using rewardtasks::MMOTaskType;

class ImportTablesTest : public ::testing::Test {
  protected:
    // Writes a one-sheet workbook from rows of JSON cells (numbers are numeric cells).
    fs::path Workbook(const char* name, const engine::Json& rows) {
        const fs::path json = dir_ / (std::string(name) + ".json");
        const fs::path xls = dir_ / (std::string(name) + ".xls");
        std::ofstream(json) << rows.dump();
        const std::string command = "'" SS_SYSTEM_PYTHON3 "' '" SHADOWSTEP_SOURCE_DIR
                                    "/tests/tools/write_workbook.py' '" +
                                    xls.string() + "' < '" + json.string() + "'";
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return xls;
    }
    test::TempFolder dir_;
};

const char* kTaskHeader =
    R"(["TaskID","GroupID","TaskType","TaskName","TaskDesc","RewardNum","TargetNum","NextTaskID"])";

TEST_F(ImportTablesTest, TaskRowsFollowTheHeaderInSheetOrder) {
    engine::Json rows = engine::Json::array({engine::Json::parse(kTaskHeader)});
    rows.push_back({101, -1, "GetDiamond", "Collect gems", "Reach {0}", 100, 100000, 102});
    rows.push_back({"102", "-1", "PassLevel", "Win levels", "", "12.0", 12.0, " 103 "});
    rows.push_back({103, 1, "getdiamond", "Odd type", nullptr, 1.5, "abc", nullptr});
    rows.push_back({104, 1, nullptr, 7, 8.25, -5, 0, 0});
    engine::LogCapture log;
    auto table = tools::ParseExcel<MMOTableTask>(Workbook("tasks", rows));
    ASSERT_TRUE(table.ok()) << table.message();
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "MMOTableTask columns: 8 rows: 5"), 1);
    ASSERT_EQ(table->mDataList.size(), 4u);

    const auto& a = table->mDataList[0];
    EXPECT_EQ(a.TaskID, 101);
    EXPECT_EQ(a.GroupID, -1);
    EXPECT_EQ(a.TaskType, MMOTaskType::GetDiamond);
    EXPECT_EQ(a.TaskName, "Collect gems");
    EXPECT_EQ(a.TaskDesc, "Reach {0}");
    EXPECT_EQ(a.RewardNum, 100);
    EXPECT_EQ(a.TargetNum, 100000);
    EXPECT_EQ(a.NextTaskID, 102);

    const auto& b = table->mDataList[1];
    EXPECT_EQ(b.TaskID, 102);
    EXPECT_EQ(b.GroupID, -1);
    EXPECT_EQ(b.RewardNum, 0);   // the text "12.0" is not a whole number
    EXPECT_EQ(b.TargetNum, 12);  // the number 12.0 is
    EXPECT_EQ(b.NextTaskID, 103);

    const auto& c = table->mDataList[2];
    EXPECT_EQ(c.TaskType, MMOTaskType::Unknown);
    EXPECT_EQ(c.TaskDesc, "");
    EXPECT_EQ(c.RewardNum, 0);
    EXPECT_EQ(c.TargetNum, 0);

    const auto& d = table->mDataList[3];
    EXPECT_EQ(d.TaskType, MMOTaskType::Unknown);
    EXPECT_EQ(d.TaskName, "7");
    EXPECT_EQ(d.TaskDesc, "8.25");
    EXPECT_EQ(d.RewardNum, -5);
}

TEST_F(ImportTablesTest, EmptyAndHeaderOnlySheetsGiveEmptyTables) {
    const engine::Json sheets[] = {engine::Json::array(),
                                   engine::Json::array({engine::Json::parse(kTaskHeader)})};
    for (const engine::Json& rows : sheets) {
        SCOPED_TRACE(rows.dump());
        auto table = tools::ParseExcel<MMOTableTask>(Workbook("empty", rows));
        ASSERT_TRUE(table.ok()) << table.message();
        EXPECT_TRUE(table->mDataList.empty());
    }
}

TEST_F(ImportTablesTest, AFileThatIsNoWorkbookIsAnErrorNamingIt) {
    const fs::path file = dir_ / "notes.xls";
    std::ofstream(file) << "just text";
    auto table = tools::ParseExcel<MMOTableLevelDiamond>(file);
    ASSERT_FALSE(table.ok());
    EXPECT_NE(table.message().find("notes.xls"), std::string::npos);
}

// The command-line tool writes the asset where the game's tables are read from.
TEST_F(ImportTablesTest, TheToolWritesAnAssetTheGameReads) {
    const fs::path xls =
        Workbook("levels", engine::Json::parse(R"([["Level","Diamond"],[1,300],[2,"320"],[3,340]])"));
    const fs::path content = dir_ / "content";
    const std::string command = "'" SS_IMPORT_TABLES "' MMOTableLevelDiamond '" + xls.string() +
                                "' --content '" + content.string() + "' 2>/dev/null";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;

    engine::Resources::ClearCache();
    engine::Resources::SetRoots({content});
    MMOTableLevelDiamond::Unload();
    const MMOTableLevelDiamond* levels = MMOTableLevelDiamond::Instance();
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->mDataList.size(), 3u);
    EXPECT_EQ(levels->GetData(2)->Diamond, 320);
    MMOTableLevelDiamond::Unload();

    const std::string bad = "'" SS_IMPORT_TABLES "' NoSuchTable '" + xls.string() + "' --content '" +
                            content.string() + "' 2>/dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0);
}

}  // namespace
