/*
 * Checks that a workbook becomes a typed table, row for row, or an error naming the file. Most
 * tests build their input through Workbook, which hands JSON rows to a Python script that writes
 * the .xls, and then parse it in-process with ParseExcel. The tests of damaged or foreign files
 * write the bytes themselves. The last test runs the command-line tool as a separate process and
 * loads its asset back through the engine, so it has to clear process-wide resource and table
 * state first.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <random>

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

// gtest builds a fresh fixture, and so a fresh TempFolder, for each test. Within one test a
// repeated name reuses the same path, so loops overwrite their workbook and must parse it before
// the next round.
class ImportTablesTest : public ::testing::Test {
  protected:
    // Writes a one-sheet workbook from rows of JSON cells (numbers are numeric cells).
    fs::path Workbook(const char* name, const engine::Json& rows) {
        const fs::path json = dir_ / (std::string(name) + ".json");
        const fs::path xls = dir_ / (std::string(name) + ".xls");
        // The stream is a temporary, flushed and closed at the end of this statement. A named
        // stream could still hold unwritten rows when the script reads the file.
        std::ofstream(json) << rows.dump();
        const std::string command = "'" SS_SYSTEM_PYTHON3 "' '" SHADOWSTEP_SOURCE_DIR
                                    "/tests/tools/write_workbook.py' '" +
                                    xls.string() + "' < '" + json.string() + "'";
        // ASSERT_EQ does not compile in a function that returns a value, so a failed script is
        // reported here and the test goes on with the path.
        EXPECT_EQ(std::system(command.c_str()), 0) << command;
        return xls;
    }
    test::TempFolder dir_;
};

// The columns run from A to H in this order, and the cell names in expected errors follow from it:
// RewardNum is sixth, so column F.
const char* kTaskHeader =
    R"(["TaskID","GroupID","TaskType","TaskName","TaskDesc","RewardNum","TargetNum","NextTaskID"])";

TEST_F(ImportTablesTest, TaskRowsFollowTheHeaderInSheetOrder) {
    engine::Json rows = engine::Json::array({engine::Json::parse(kTaskHeader)});
    rows.push_back({101, -1, "GetDiamond", "Collect gems", "Reach {0}", 100, 100000, 102});
    // Whole numbers held as text count too, with the blanks around them dropped: " 12 " gives 12.
    rows.push_back({"102", "-1", "PassLevel", "Win levels", "", " 12 ", 12.0, " 103 "});
    rows.push_back(engine::Json::array());  // a wholly empty row is no row
    rows.push_back({104, 1, "WatchAds", 7, 8.25, -5, 0, 0});
    engine::LogCapture log;
    auto table = tools::ParseExcel<MMOTableTask>(Workbook("tasks", rows));
    ASSERT_TRUE(table.ok()) << table.message();
    // The logged count takes in the header and the empty row: 1 + 3 + 1 = 5. The table keeps the
    // three data rows.
    EXPECT_EQ(log.Count(engine::LogLevel::Info, "MMOTableTask columns: 8 rows: 5"), 1);
    ASSERT_EQ(table->mDataList.size(), 3u);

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
    EXPECT_EQ(b.RewardNum, 12);
    EXPECT_EQ(b.TargetNum, 12);  // the number 12.0 is a whole number
    EXPECT_EQ(b.NextTaskID, 103);

    // Row 104 is at index 2 because the empty row before it takes no place. Numeric cells in text
    // columns become text.
    const auto& d = table->mDataList[2];
    EXPECT_EQ(d.TaskType, MMOTaskType::WatchAds);
    EXPECT_EQ(d.TaskName, "7");
    EXPECT_EQ(d.TaskDesc, "8.25");
    EXPECT_EQ(d.RewardNum, -5);
}

// A cell that would import as something else (a zero, an unknown type) fails the whole import,
// naming the cell: the asset is never written from it.
TEST_F(ImportTablesTest, ABadCellFailsTheImportNamingIt) {
    // Each row has a single bad cell, so the expected message cannot come from another column. The
    // text "12.0" is refused although the number 12.0 is accepted, and 2147483648 is one more than
    // a 32-bit int holds.
    struct Case {
        const char* what;
        engine::Json row;
        const char* error;
    } cases[] = {
        {"text with a fraction", {101, 1, "GetDiamond", "", "", "12.0", 1, 0}, "cell F2 (RewardNum) '12.0'"},
        {"a word", {101, 1, "GetDiamond", "", "", 1, "abc", 0}, "cell G2 (TargetNum) 'abc'"},
        {"a fraction", {101, 1.5, "GetDiamond", "", "", 1, 1, 0}, "cell B2 (GroupID) '1.5'"},
        {"out of range", {1e300, 1, "GetDiamond", "", "", 1, 1, 0}, "cell A2 (TaskID)"},
        {"past an int",
         {101, 1, "GetDiamond", "", "", 2147483648.0, 1, 0},
         "cell F2 (RewardNum) '2147483648'"},
        {"empty", {101, 1, "GetDiamond", "", "", 1, 1, nullptr}, "cell H2 (NextTaskID) ''"},
        {"unknown type",
         {101, 1, "getdiamond", "", "", 1, 1, 0},
         "cell C2 (TaskType) 'getdiamond' is not a task type"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // The header is sheet row 1, so the row under test is row 2, the 2 in F2 or H2.
        engine::Json rows = engine::Json::array({engine::Json::parse(kTaskHeader), c.row});
        auto table = tools::ParseExcel<MMOTableTask>(Workbook("bad", rows));
        ASSERT_FALSE(table.ok());
        EXPECT_NE(table.message().find("bad.xls"), std::string::npos) << table.message();
        EXPECT_NE(table.message().find(c.error), std::string::npos) << table.message();
    }
    // The other table's workbook.
    auto levels = tools::ParseExcel<MMOTableTask>(
        Workbook("levels", engine::Json::parse(R"([["Level","Diamond"],[1,300]])")));
    ASSERT_FALSE(levels.ok());
    EXPECT_NE(levels.message().find("the header row is Level,Diamond"), std::string::npos)
        << levels.message();
}

// Damaged workbooks (bytes flipped, cut short) are errors or tables of checked cells, never a crash
// of the importer, whatever the reading library makes of them.
TEST_F(ImportTablesTest, DamagedWorkbooksNeverCrashTheImport) {
    const fs::path good = Workbook("good", engine::Json::parse(R"([["Level","Diamond"],[1,300],[2,320]])"));
    std::ifstream in(good, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // An empty read would turn the modulo by size below into a division by zero.
    ASSERT_GT(bytes.size(), 512u);
    // A fixed seed repeats the same sequence of damage on each run, so a failing round can be
    // reproduced.
    std::mt19937 random(22);
    int refused = 0;
    for (int i = 0; i < 300; ++i) {
        std::string mutant = bytes;
        // Every third round cuts the file to between 0 and size - 1 bytes. The others overwrite 1
        // to 8 random positions, such as 6 when i is 5.
        if (i % 3 == 0) {
            mutant.resize(random() % mutant.size());
        } else {
            for (int k = 0; k < 1 + i % 8; ++k)
                mutant[random() % mutant.size()] = static_cast<char>(random());
        }
        const fs::path file = dir_ / "mutant.xls";
        std::ofstream(file, std::ios::binary | std::ios::trunc) << mutant;
        auto table = tools::ParseExcel<MMOTableLevelDiamond>(file);
        // A mutant may still parse, since a byte can be replaced by its own value or lie where
        // nothing reads it. Success is therefore accepted, and a refusal must name the file.
        if (!table) {
            ++refused;
            EXPECT_NE(table.message().find("mutant.xls"), std::string::npos) << table.message();
        }
    }
    EXPECT_GT(refused, 0);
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

    // Cached resources and an already loaded table have to go before Instance is called, or it
    // could return older data than the file just written.
    engine::Resources::ClearCache();
    engine::Resources::SetRoots({content});
    MMOTableLevelDiamond::Unload();
    const MMOTableLevelDiamond* levels = MMOTableLevelDiamond::Instance();
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(levels->mDataList.size(), 3u);
    // GetData goes by Level, not by index: index 2 would be the row with 340.
    EXPECT_EQ(levels->GetData(2)->Diamond, 320);
    MMOTableLevelDiamond::Unload();

    // The workbook is the good one, so the nonzero exit comes from the unknown table name.
    const std::string bad = "'" SS_IMPORT_TABLES "' NoSuchTable '" + xls.string() + "' --content '" +
                            content.string() + "' 2>/dev/null";
    EXPECT_NE(std::system(bad.c_str()), 0);

    // A workbook with a bad cell leaves the asset as it was.
    const fs::path asset = content / (rewardtasks::TableResourcePath("MMOTableLevelDiamond") + ".json");
    // Read before the failing run, which uses the same table name and content folder and so would
    // write to this very file.
    std::ifstream before(asset);
    const std::string kept((std::istreambuf_iterator<char>(before)), std::istreambuf_iterator<char>());
    const fs::path broken = Workbook("broken", engine::Json::parse(R"([["Level","Diamond"],[1,"lots"]])"));
    const std::string refused = "'" SS_IMPORT_TABLES "' MMOTableLevelDiamond '" + broken.string() +
                                "' --content '" + content.string() + "' 2>/dev/null";
    EXPECT_NE(std::system(refused.c_str()), 0);
    std::ifstream after(asset);
    EXPECT_EQ(std::string((std::istreambuf_iterator<char>(after)), std::istreambuf_iterator<char>()), kept);
}

}  // namespace
