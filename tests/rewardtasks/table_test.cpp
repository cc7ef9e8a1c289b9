/*
 * Checks how table assets are read from JSON, how rows are looked up by id, and how spreadsheet
 * cells given as text are parsed. Most tests write an asset into the temporary content folder and
 * then ask for the table, which loads it on first use, so the file has to exist before that call.
 * Bad fields fall back to defaults and are logged, while an asset without its row list gives no
 * table. The last test points the loader at the shipped content instead.
 */
#include "rewardtasks/mmo_table_base.h"

#include "engine/core/log_capture.h"
#include "tests/rewardtasks/rewardtasks_fixture.h"

namespace {

using engine::Json;
using rewardtasks::MMODataTask;
using rewardtasks::MMOTableLevelDiamond;
using rewardtasks::MMOTableTask;
using rewardtasks::MMOTaskType;

using TableTest = test::RewardTasksTest;

TEST_F(TableTest, RowsAreFoundByTheirIdFirstInListOrder) {
    WriteTable("MMOTableTask", Json::array({TaskRow(101, MMOTaskType::GetDiamond, 100000, 5),
                                            TaskRow(102, MMOTaskType::PassLevel, 300),
                                            TaskRow(101, MMOTaskType::Final, 0, 99)}));
    WriteTable("MMOTableLevelDiamond",
               Json::parse(R"([{"Level":1,"Diamond":300},{"Level":2,"Diamond":320}])"));
    const MMOTableTask* tasks = MMOTableTask::Instance();
    ASSERT_NE(tasks, nullptr);
    // The second row with id 101 stays in the list; it is only hidden from GetData, which returns
    // the first match.
    ASSERT_EQ(tasks->mDataList.size(), 3u);
    const MMODataTask* first = tasks->GetData(101);
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->TaskType, MMOTaskType::GetDiamond);
    EXPECT_EQ(first->RewardNum, 5);
    EXPECT_EQ(tasks->GetData(999), nullptr);

    const MMOTableLevelDiamond* levels = MMOTableLevelDiamond::Instance();
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(levels->GetData(2)->Diamond, 320);
    EXPECT_EQ(levels->GetData(3), nullptr);
}

TEST_F(TableTest, AMissingAssetGivesNoneAndIsTriedAgain) {
    engine::LogCapture log;
    EXPECT_EQ(MMOTableTask::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "MMOTableTask.json"), 1);
    // The failed load is not remembered, so writing the file is enough for the next Instance()
    // call to succeed.
    WriteTable("MMOTableTask", Json::array({TaskRow(201, MMOTaskType::DailyLevel, 10)}));
    ASSERT_NE(MMOTableTask::Instance(), nullptr);
    EXPECT_NE(MMOTableTask::Instance()->GetData(201), nullptr);
}

TEST_F(TableTest, RowFieldsReadNumbersAndTheirTextAlikeAndReportBadOnes) {
    // Row 0 mixes numbers with their text form, and " 7 " is read with its spaces ignored. Row 1
    // has an unknown task type, a target that is not written as a whole number, and no NextTaskID.
    WriteTable("MMOTableTask", Json::parse(R"([
        {"TaskID":"101","GroupID":-1,"TaskType":"6","TaskName":"n","TaskDesc":"d","RewardNum":" 7 ","TargetNum":1000,"NextTaskID":102},
        {"TaskID":102,"GroupID":1,"TaskType":99,"TaskName":"n","TaskDesc":"d","RewardNum":1,"TargetNum":"12.0"}
    ])"));
    engine::LogCapture log;
    const MMOTableTask* tasks = MMOTableTask::Instance();
    ASSERT_NE(tasks, nullptr);
    const MMODataTask& a = tasks->mDataList[0];
    EXPECT_EQ(a.TaskID, 101);
    EXPECT_EQ(a.GroupID, -1);
    EXPECT_EQ(a.TaskType, MMOTaskType::RiseRank);
    EXPECT_EQ(a.RewardNum, 7);
    const MMODataTask& b = tasks->mDataList[1];
    // A bad field does not drop its row: the type becomes Unknown and the numbers become 0.
    EXPECT_EQ(b.TaskType, MMOTaskType::Unknown);
    EXPECT_EQ(b.TargetNum, 0);
    EXPECT_EQ(b.NextTaskID, 0);
    // Rows are counted from 0 in the log, so the second row is row 1.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "row 1 field TaskType"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "row 1 field TargetNum"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "row 1 field NextTaskID"), 1);
}

TEST_F(TableTest, AnAssetWithoutARowListIsReported) {
    // Written by hand because WriteTable would wrap the rows in mDataList, the very key that must
    // be absent here.
    const auto file = content_ / (rewardtasks::TableResourcePath("MMOTableLevelDiamond") + ".json");
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << R"({"rows":[]})";
    engine::LogCapture log;
    EXPECT_EQ(MMOTableLevelDiamond::Instance(), nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "mDataList"), 1);
}

// The cells of a spreadsheet row in their text form.
TEST(TableCellsTest, CellsParseByTheImportRules) {
    // Cells are taken by position, and the task type is given by its name, not by a number as in
    // the JSON asset. For the numbers, " 500 " gives 500, while "12.0" and "x" give 0.
    const MMODataTask row =
        MMOTableTask::ParseData({"101", "-1", "GetDiamond", "Name", "Desc {0}", "12.0", " 500 ", "x"});
    EXPECT_EQ(row.TaskID, 101);
    EXPECT_EQ(row.GroupID, -1);
    EXPECT_EQ(row.TaskType, MMOTaskType::GetDiamond);
    EXPECT_EQ(row.TaskName, "Name");
    EXPECT_EQ(row.TaskDesc, "Desc {0}");
    EXPECT_EQ(row.RewardNum, 0);
    EXPECT_EQ(row.TargetNum, 500);
    EXPECT_EQ(row.NextTaskID, 0);

    // Type names must match exactly, including case and with no spaces trimmed, unlike numbers.
    // These rows also stop after three cells, so a short row is accepted.
    for (const char* name : {"getdiamond", "GETDIAMOND", "", " GetDiamond"})
        EXPECT_EQ(MMOTableTask::ParseData({"1", "1", name}).TaskType, MMOTaskType::Unknown) << name;
    const auto level = MMOTableLevelDiamond::ParseData({"7", "350"});
    EXPECT_EQ(level.Level, 7);
    EXPECT_EQ(level.Diamond, 350);
}

}  // namespace

namespace {

TEST_F(TableTest, ShippedTablesHoldTheChainHeadsAndEveryLevel) {
    // Replaces the fixture's temporary root and must come before the first Instance() call, which
    // loads from the current roots.
    engine::Resources::SetRoots({std::filesystem::path(SHADOWSTEP_SOURCE_DIR) / "content"});
    engine::LogCapture log;
    const MMOTableTask* tasks = MMOTableTask::Instance();
    const MMOTableLevelDiamond* levels = MMOTableLevelDiamond::Instance();
    ASSERT_NE(tasks, nullptr);
    ASSERT_NE(levels, nullptr);
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
    for (int head : {101, 201}) EXPECT_NE(tasks->GetData(head), nullptr) << head;
    for (const MMODataTask& row : tasks->mDataList) {
        EXPECT_NE(row.TaskType, MMOTaskType::Unknown) << row.TaskID;
        // A Final row ends its chain, so its NextTaskID must not lead to an existing row.
        if (row.TaskType == MMOTaskType::Final) {
            EXPECT_EQ(tasks->GetData(row.NextTaskID), nullptr) << row.TaskID;
        }
    }
    // Covers both ends, 1 and 300, so a gap anywhere in that range fails and prints its level.
    for (int level = 1; level <= 300; ++level) EXPECT_NE(levels->GetData(level), nullptr) << level;
}

}  // namespace
