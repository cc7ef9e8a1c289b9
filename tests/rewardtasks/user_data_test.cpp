/*
 * Checks the saved user data: its default values, its stored JSON text, task records with their
 * progress, and the listeners. Progress is kept apart from the records, in a dictionary addressed
 * by each record's key, so most tests generate a record, take its key and read or write the value
 * under it. Restart reloads the data from storage, which separates what is saved from what lives
 * only in memory. The date comes from today_, which tests change to move daily tasks to another
 * day.
 */
#include "rewardtasks/mmo_user_data.h"

#include "engine/core/log_capture.h"
#include "tests/rewardtasks/rewardtasks_fixture.h"

namespace {

using engine::Json;
using rewardtasks::MMOTaskRecord;
using rewardtasks::MMOTaskType;
using rewardtasks::MMOUserData;

class UserDataTest : public test::RewardTasksTest {
  protected:
    // The two numbers after the type are the target and the reward: 101 asks for 100000 and pays
    // 50. Rows 301 and 302 have targets of 0 and -3 to cover tasks that are finished from the
    // start.
    void SetUp() override {
        RewardTasksTest::SetUp();
        WriteTable("MMOTableTask", Json::array({
                                       TaskRow(101, MMOTaskType::GetDiamond, 100000, 50, 102),
                                       TaskRow(102, MMOTaskType::PassLevel, 300, 70, 103),
                                       TaskRow(103, MMOTaskType::RiseRank, 1000, 80, 104),
                                       TaskRow(201, MMOTaskType::DailyLevel, 10, 20, 202, 2),
                                       TaskRow(202, MMOTaskType::DailyAds, 10, 20, 0, 2),
                                       TaskRow(301, MMOTaskType::WatchAds, 0, 5),
                                       TaskRow(302, MMOTaskType::WatchAds, -3, 5),
                                   }));
    }
    // Looks the instance up on each call, so the same helpers go on working after a Restart.
    static MMOUserData& Data() { return MMOUserData::Instance(); }
    // Takes a position, not an ID. Removing a record moves the later ones up, and at() throws for
    // a position past the end.
    static const MMOTaskRecord& Record(size_t i) { return Data().TaskRecordList().at(i); }
};

TEST_F(UserDataTest, AFreshRecordHasTheDefaultsAndIsStored) {
    MMOUserData& d = Data();
    EXPECT_FALSE(d.HasFirstLoaded());
    EXPECT_FALSE(d.IsGuideFinished());
    EXPECT_EQ(d.Username(), MMOUserData::kDefaultName);
    EXPECT_EQ(d.Sex(), 1);
    EXPECT_EQ(d.Diamond(), 0);
    EXPECT_EQ(d.GameLevel(), 0);
    EXPECT_TRUE(d.TaskRecordList().empty());
    // The text is compared exactly, so field names, their order and their defaults all belong to
    // the stored format. Nothing is saved by hand here, so the record must exist once the data has
    // been used.
    EXPECT_EQ(*engine::Storage::Records().Load("MMOUserData"),
              R"({"mHasFirstLoaded":false,"mIsGuideFinished":false,"mUsername":"","mSex":1,"mDiamond":0,)"
              R"("mGameLevel":0,"mRecordCount":0,"mTaskRecordList":[],"mTaskValueDic":{}})");
}

TEST_F(UserDataTest, EveryFieldSurvivesARestart) {
    Data().SetDiamond(1234);
    Data().SetGameLevel(17);
    Data().SetUsername("Agent");
    Data().SetSex(0);
    Data().GenerateTaskRecord(101);
    Data().GenerateTaskRecord(201);
    Data().FinishGuide();
    Data().FinishLoading();
    // Written last, under the daily record's key, to show that progress set after generation is
    // saved too and not just the starting values.
    Data().SetTaskValue(Record(1).RecordKey(), 4);

    MMOUserData& d = Restart();
    EXPECT_TRUE(d.HasFirstLoaded());
    EXPECT_TRUE(d.IsGuideFinished());
    EXPECT_EQ(d.Username(), "Agent");
    EXPECT_EQ(d.Sex(), 0);
    EXPECT_EQ(d.Diamond(), 1234);
    EXPECT_EQ(d.GameLevel(), 17);
    ASSERT_EQ(d.TaskRecordList().size(), 2u);
    EXPECT_EQ(Record(0).RecordID, "Record1");
    EXPECT_EQ(Record(0).TaskType, MMOTaskType::GetDiamond);
    EXPECT_EQ(Record(0).RewardNum, 50);
    EXPECT_EQ(Record(0).TargetNum, 100000);
    EXPECT_EQ(d.GetTaskValue(Record(0).RecordKey()), 1234);
    EXPECT_EQ(d.GetTaskValue(Record(1).RecordKey()), 4);
    // The record counter must survive as well. With two records made before the restart, the next
    // ID is Record3; a counter starting afresh would repeat Record1.
    d.GenerateTaskRecord(301);
    EXPECT_EQ(Record(2).RecordID, "Record3");
}

TEST_F(UserDataTest, RecordIdsComeFromACounterThatNeverGoesBack) {
    Data().GenerateTaskRecord(101);
    Data().GenerateTaskRecord(201);
    EXPECT_EQ(Record(0).RecordID, "Record1");
    EXPECT_EQ(Record(1).RecordID, "Record2");
    Data().RemoveTaskRecord("Record1");
    Data().RemoveTaskRecord("record2");  // ids compare exactly
    ASSERT_EQ(Data().TaskRecordList().size(), 1u);
    // One record is left but two have been made, so the new ID is Record3. Numbering by list size
    // would give Record2 a second time.
    Data().GenerateTaskRecord(101);
    EXPECT_EQ(Record(1).RecordID, "Record3");
}

TEST_F(UserDataTest, AMissingTaskRowChangesNothing) {
    Data().GenerateTaskRecord(101);
    engine::LogCapture log;
    Data().GenerateTaskRecord(999);
    Data().ModifyTaskRecord("Record1", 998);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no row 999"), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "no row 998"), 1);
    ASSERT_EQ(Data().TaskRecordList().size(), 1u);
    EXPECT_EQ(Record(0).TaskID, 101);
    // The failed 999 must not use up a number, so the next good record is Record2 and not Record3.
    Data().GenerateTaskRecord(102);
    EXPECT_EQ(Record(1).RecordID, "Record2");
}

TEST_F(UserDataTest, ProgressStartsByTaskType) {
    Data().SetDiamond(777);
    Data().SetGameLevel(42);
    // Diamonds and level are set beforehand because generation copies them into the starting
    // progress: 777 for the diamond task and 42 for the level task. The other non-rank types start
    // at 0.
    for (int id : {101, 102, 103, 201, 301}) Data().GenerateTaskRecord(id);
    EXPECT_EQ(Data().GetTaskValue(Record(0).RecordKey()), 777);
    EXPECT_EQ(Data().GetTaskValue(Record(1).RecordKey()), 42);
    const int rank = Data().GetTaskValue(Record(2).RecordKey());
    EXPECT_GE(rank, 0);
    EXPECT_LE(rank, 999);
    EXPECT_EQ(Data().GetTaskValue(Record(3).RecordKey()), 0);
    EXPECT_EQ(Data().GetTaskValue(Record(4).RecordKey()), 0);
}

TEST_F(UserDataTest, RiseRankStartsAtRandomAcrossItsWholeRange) {
    // Both start outside the range, so the first draw replaces them. With even draws over 0 to
    // 999, the chance that none of 200 falls below 50 is about 0.95 to the power 200, or four in
    // 100,000, and it is much the same at the top end.
    int low = 1000, high = -1;
    for (int i = 0; i < 200; ++i) {
        Data().GenerateTaskRecord(103);
        const int v = Data().GetTaskValue(Data().TaskRecordList().back().RecordKey());
        low = std::min(low, v);
        high = std::max(high, v);
    }
    EXPECT_GE(low, 0);
    EXPECT_LT(low, 50);
    EXPECT_LE(high, 999);
    EXPECT_GT(high, 950);
}

TEST_F(UserDataTest, ARankNearItsTargetFinishesWithOneAdvert) {
    Data().GenerateTaskRecord(103);
    const std::string key = Record(0).RecordKey();
    // Replaces the random start with 990, so the result is fixed: 990 is short of the 1000 target,
    // and 990 + 50 = 1040 passes it without having to hit it exactly.
    Data().SetTaskValue(key, 990);
    EXPECT_FALSE(Record(0).IsFinished());
    Data().SetTaskValue(key, Data().GetTaskValue(key) + 50);
    EXPECT_TRUE(Record(0).IsFinished());
}

TEST_F(UserDataTest, TaskValuesChangeOnlyUnderExistingKeys) {
    Data().SetTaskValue("nobody", 5);
    EXPECT_EQ(Data().GetTaskValue("nobody"), 0);
    // Reloading and comparing the stored text shows that neither the write nor the read left an
    // entry for the unknown key behind.
    Restart();
    EXPECT_EQ(*engine::Storage::Records().Load("MMOUserData"),
              R"({"mHasFirstLoaded":false,"mIsGuideFinished":false,"mUsername":"","mSex":1,"mDiamond":0,)"
              R"("mGameLevel":0,"mRecordCount":0,"mTaskRecordList":[],"mTaskValueDic":{}})");
}

TEST_F(UserDataTest, DailyProgressMovesOnlyOnADayWhoseKeyWasMade) {
    Data().GenerateTaskRecord(201);
    const std::string firstDay = Record(0).RecordKey();
    Data().SetTaskValue(firstDay, 3);

    // One second past midnight is enough to change a daily record's key, although the record
    // itself is untouched.
    today_ = {2024, 3, 11, 0, 0, 1};
    const std::string nextDay = Record(0).RecordKey();
    EXPECT_NE(nextDay, firstDay);
    EXPECT_EQ(Data().GetTaskValue(nextDay), 0);
    // The new day's key has no entry yet, so this write is dropped and the value stays 0.
    Data().SetTaskValue(nextDay, 1);
    EXPECT_EQ(Data().GetTaskValue(nextDay), 0);

    // CheckTask makes the entry for the current day; the same write then takes effect. Yesterday's
    // 3 stays under its own key.
    Data().CheckTask();
    Data().SetTaskValue(nextDay, 1);
    EXPECT_EQ(Data().GetTaskValue(nextDay), 1);
    EXPECT_EQ(Data().GetTaskValue(firstDay), 3);
}

TEST_F(UserDataTest, RecordKeysDifferByIdTaskAndDay) {
    MMOTaskRecord a{"Record1", 101, MMOTaskType::GetDiamond, 0, 0};
    MMOTaskRecord b{"Record11", 1, MMOTaskType::GetDiamond, 0, 0};
    MMOTaskRecord daily{"Record1", 101, MMOTaskType::DailyAds, 0, 0};
    EXPECT_NE(a.RecordKey(), b.RecordKey());
    EXPECT_NE(a.RecordKey(), daily.RecordKey());
    const std::string march10 = daily.RecordKey();
    // March 10 is day 70 of 2024 but day 69 of 2025.
    today_ = {2025, 3, 10, 12, 0, 0};  // same day of another year: 2024 is a leap year
    EXPECT_NE(daily.RecordKey(), march10);
}

TEST_F(UserDataTest, AdvancingARecordKeepsItsRewardAndStartsTheNewProgress) {
    Data().SetDiamond(500);
    Data().GenerateTaskRecord(101);
    const std::string oldKey = Record(0).RecordKey();
    Data().SetGameLevel(61);
    // The ID and the reward stay while task, type and target come from the new row: the reward
    // remains 50 although row 102 lists 70. Progress starts under a new key from the current
    // level, 61, and the old key keeps its 500.
    Data().ModifyTaskRecord("Record1", 102);
    EXPECT_EQ(Record(0).RecordID, "Record1");
    EXPECT_EQ(Record(0).TaskID, 102);
    EXPECT_EQ(Record(0).TaskType, MMOTaskType::PassLevel);
    EXPECT_EQ(Record(0).RewardNum, 50);
    EXPECT_EQ(Record(0).TargetNum, 300);
    EXPECT_EQ(Data().GetTaskValue(Record(0).RecordKey()), 61);
    EXPECT_EQ(Data().GetTaskValue(oldKey), 500);
    // An unknown record ID leaves the list as it was, even though row 101 exists.
    Data().ModifyTaskRecord("Record9", 101);
    EXPECT_EQ(Record(0).TaskID, 102);
}

TEST_F(UserDataTest, ATargetOfZeroOrLessIsFinishedAtOnce) {
    Data().GenerateTaskRecord(301);
    Data().GenerateTaskRecord(302);
    Data().GenerateTaskRecord(101);
    EXPECT_TRUE(Record(0).IsFinished());
    EXPECT_TRUE(Record(1).IsFinished());
    EXPECT_FALSE(Record(2).IsFinished());
}

TEST_F(UserDataTest, ListenersRunOnWritesOnlyOnceSet) {
    Data().GenerateTaskRecord(101);
    Data().SetDiamond(900);
    // Without a listener a diamond change is saved but does not reach the task's progress, which
    // keeps the 0 it was generated with.
    EXPECT_EQ(Data().GetTaskValue(Record(0).RecordKey()), 0);
    EXPECT_EQ(Restart().Diamond(), 900);

    std::vector<int> diamonds, levels;
    Data().SetDiamondListener([&](int v) { diamonds.push_back(v); });
    Data().SetLevelListener([&](int v) { levels.push_back(v); });
    // Setting a listener replaces the one before it, so level 3 is reported once, as 30, and not
    // as 3 and 30.
    Data().SetLevelListener([&](int v) { levels.push_back(v * 10); });
    Data().SetDiamond(950);
    Data().SetGameLevel(3);
    EXPECT_EQ(diamonds, std::vector<int>{950});
    EXPECT_EQ(levels, std::vector<int>{30});

    Restart().SetDiamond(1);  // listeners are not stored
    EXPECT_EQ(diamonds.size(), 1u);
}

}  // namespace
