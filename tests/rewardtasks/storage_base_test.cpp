/*
 * Checks how a stored singleton is loaded, given its defaults, saved, and recovered when its
 * record is damaged. A small class with counting hooks shows which defaults ran, and the player
 * record covers field checks on real data. Unloading and asking for the instance again plays the
 * part of a restart. The record and the flags for hooks already run are kept in separate stores,
 * so a test can lose one and keep the other.
 */
#include "rewardtasks/mmo_storage_base.h"

#include <string>

#include "engine/core/log_capture.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/record_store.h"
#include "tests/rewardtasks/rewardtasks_fixture.h"
#include "tests/support/file_size_limit.h"

namespace {

using engine::Json;
using rewardtasks::MMOStorageBase;
using rewardtasks::MMOUserData;
namespace detail = rewardtasks::storage_detail;

// Kept outside the class because the counts must outlive each instance that Unload() drops.
int gFirstRuns = 0;
int gBuildRuns = 0;

// A stored class whose hooks count their runs.
class Counted : public MMOStorageBase<Counted> {
  public:
    // Names the record in the store and also goes into the keys of both hook flags.
    static constexpr const char* kClassName = "Counted";
    int value = 0;
    void InitFirstDefault() override { ++gFirstRuns; }
    void InitBuildDefault() override { ++gBuildRuns; }
    Json ToJson() const { return Json{{"value", value}}; }
    // An error returned here is what marks the record as damaged. The checks run in this order
    // because a key can only be looked up in an object, and indexing a const Json needs the key to
    // exist. Text such as "many" is refused.
    static engine::Result<std::unique_ptr<Counted>> FromJson(const Json& j) {
        if (!j.is_object() || !j.contains("value") || !j["value"].is_number_integer())
            return engine::Status::Error("value is not a whole number");
        auto c = std::make_unique<Counted>();
        c->value = j["value"].get<int>();
        return c;
    }
};

class StorageBaseTest : public test::RewardTasksTest {
  protected:
    // The base opens a fresh store first. An instance left by an earlier test is then dropped, so
    // the first Instance() call reads this store.
    void SetUp() override {
        RewardTasksTest::SetUp();
        Counted::Unload();
        gFirstRuns = gBuildRuns = 0;
        previousBuild_ = detail::BuildId();
    }
    // Unloads while the store is still open, since the base TearDown closes it. The build id is
    // shared by the whole process and is put back for later tests.
    void TearDown() override {
        Counted::Unload();
        detail::BuildId() = previousBuild_;
        RewardTasksTest::TearDown();
    }
    // Forces a new read from the store. Take a new reference from the result instead of using one
    // obtained earlier.
    static Counted& Reload() {
        Counted::Unload();
        return Counted::Instance();
    }
    std::string previousBuild_;
};

TEST_F(StorageBaseTest, FirstUseOfAnEmptyStoreRunsBothHooksAndSaves) {
    Counted& c = Counted::Instance();
    EXPECT_EQ(c.value, 0);
    EXPECT_EQ(gFirstRuns, 1);
    EXPECT_EQ(gBuildRuns, 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(detail::FirstRunKey("Counted")), 1);
    EXPECT_EQ(engine::PlayerPrefs::GetInt(detail::BuildRunKey("Counted")), 1);
    // The defaults are already in the store although the test has not called Save() yet.
    EXPECT_EQ(*engine::Storage::Records().Load("Counted"), R"({"value":0})");

    c.value = 5;
    Counted::Save();
    EXPECT_EQ(Reload().value, 5);
    // Still one run each: the flags written at first use keep both hooks from running on the
    // reload.
    EXPECT_EQ(gFirstRuns, 1);
    EXPECT_EQ(gBuildRuns, 1);
}

TEST_F(StorageBaseTest, LostSettingsRunOnlyTheBuildHookOnAKeptRecord) {
    Counted::Instance().value = 3;
    Counted::Save();
    EXPECT_TRUE(engine::PlayerPrefs::DeleteKey(detail::FirstRunKey("Counted")).ok());
    EXPECT_TRUE(engine::PlayerPrefs::DeleteKey(detail::BuildRunKey("Counted")).ok());
    gFirstRuns = gBuildRuns = 0;
    EXPECT_EQ(Reload().value, 3);
    // The first-run hook needs both the flag and the record to be missing. The record with value 3
    // is still there, so only the build hook runs.
    EXPECT_EQ(gFirstRuns, 0);
    EXPECT_EQ(gBuildRuns, 1);
}

TEST_F(StorageBaseTest, ALostRecordWithItsFlagKeptSkipsTheFirstRunHook) {
    Counted::Instance().value = 3;
    Counted::Save();
    // Takes the record away from its key but leaves both flags in the settings.
    ASSERT_TRUE(engine::Storage::Records().MoveAside("Counted").ok());
    gFirstRuns = gBuildRuns = 0;
    // The 0 comes from the member's initial value, as neither hook runs.
    EXPECT_EQ(Reload().value, 0);
    EXPECT_EQ(gFirstRuns, 0);
    EXPECT_EQ(gBuildRuns, 0);
}

TEST_F(StorageBaseTest, EachNewBuildRunsTheBuildHookOnce) {
    Counted::Instance();
    // Assigned through the returned reference; it takes effect at the next load.
    detail::BuildId() = "next-build";
    Reload();
    Reload();
    // One run at first use and one at the first reload under the new id. The second reload finds
    // that id already noted.
    EXPECT_EQ(gBuildRuns, 2);
    EXPECT_EQ(gFirstRuns, 1);
}

// A damaged record is kept under a backup key, reported, and the class starts from defaults; the
// stored settings and other records stay.
TEST_F(StorageBaseTest, ADamagedRecordIsMovedAsideAndDefaultsTakeOver) {
    struct Case {
        const char* label;
        const char* stored;
    };
    // The first text does not parse at all. The other two are valid JSON that FromJson refuses.
    const Case cases[] = {
        {"not JSON", "{\"value\": 4"},
        {"wrong type", R"({"value":"many"})"},
        {"not an object", "[1,2]"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        // Has to come before the bad record is written, or Instance() would return the loaded
        // object without reading the store.
        Counted::Unload();
        engine::RecordStore& records = engine::Storage::Records();
        ASSERT_TRUE(records.Save("Counted", c.stored).ok());
        ASSERT_TRUE(records.Save("Other", "{}").ok());
        EXPECT_TRUE(engine::PlayerPrefs::SetInt("CurLevel", 9).ok());

        engine::LogCapture log;
        EXPECT_EQ(Counted::Instance().value, 0);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"Counted\" is damaged"), 1);
        // The pointer difference is the row's index, so the rows expect suffixes 1, 2 and 3. The
        // store is shared by all rows, and each new backup takes the next number instead of
        // replacing an earlier one.
        const std::string aside = "Counted.damaged-" + std::to_string(&c - cases + 1);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, aside), 1);
        EXPECT_EQ(*records.Load(aside), c.stored);
        // The defaults were saved under the original key once the damaged text had been moved.
        EXPECT_EQ(*records.Load("Counted"), R"({"value":0})");
        EXPECT_TRUE(records.HasKey("Other"));
        EXPECT_EQ(engine::PlayerPrefs::GetInt("CurLevel"), 9);
    }
}

TEST_F(StorageBaseTest, ADamagedRecordThatCannotBeKeptAsideIsNeverSavedOver) {
    engine::RecordStore& records = engine::Storage::Records();
    ASSERT_TRUE(records.Save("Counted", R"({"value":"many"})").ok());
    engine::LogCapture log;
    {
        // No write reaches the file, so the record cannot move to its backup key.
        test::FileSizeLimit full(0);
        // Loading must happen inside this scope, while writes still fail; the limit ends with the
        // block.
        EXPECT_EQ(Counted::Instance().value, 0);
    }
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "could not be kept aside"), 1);
    // Saves come later in play (a win), when writes may work again.
    Counted::Instance().value = 7;
    // Writes work again, but this save must change nothing: the damaged text under the original
    // key is the only copy.
    Counted::Save();
    EXPECT_EQ(*records.Load("Counted"), R"({"value":"many"})");
    EXPECT_FALSE(records.HasKey("Counted.damaged-1"));
    // The next run that can keep it aside does so.
    EXPECT_EQ(Reload().value, 0);
    // The 7 was never stored, so the reload meets the damaged text again and can now move it.
    EXPECT_EQ(*records.Load("Counted.damaged-1"), R"({"value":"many"})");
}

TEST_F(StorageBaseTest, AStoredPlayerRecordWithBadFieldsIsMovedAside) {
    // Each entry is well-formed JSON with a fault in its fields, such as a wrong type, a sex of 2,
    // a negative count, a missing RecordID or the same RecordID twice. One bad field rejects the
    // whole record.
    const char* bad[] = {
        R"({"mSex":"male"})",
        R"({"mSex":2})",
        R"({"mRecordCount":-1})",
        R"({"mIsGuideFinished":1})",
        R"({"mTaskRecordList":{}})",
        R"({"mTaskRecordList":[{"RecordID":"Record1","TaskID":101,"TaskType":42}]})",
        R"({"mTaskRecordList":[{"TaskID":101}]})",
        R"({"mTaskRecordList":[{"RecordID":"Record1"},{"RecordID":"Record1"}]})",
        R"({"mTaskValueDic":{"Record1_101":"lots"}})",
        R"({"mUsername":null})",
    };
    for (const char* stored : bad) {
        SCOPED_TRACE(stored);
        MMOUserData::Unload();
        ASSERT_TRUE(engine::Storage::Records().Save("MMOUserData", stored).ok());
        engine::LogCapture log;
        MMOUserData& data = MMOUserData::Instance();
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "\"MMOUserData\" is damaged"), 1);
        // 1 is the default sex, so nothing was taken over from the bad record.
        EXPECT_EQ(data.Sex(), 1);
        EXPECT_TRUE(data.TaskRecordList().empty());
    }
}

// The damage is named with the stored value cut short and escaped, whatever the record holds.
TEST_F(StorageBaseTest, AHugeOrUnprintableBadValueIsQuotedCutInTheDamageReport) {
    // The control characters come first, so they fall within the part that survives the cut. The 1
    // << 20 letters after them add 1,048,576 bytes.
    const std::string huge = "\a\x1b[2J" + std::string(size_t{1} << 20, 'x');
    // The long text is the bad value itself in the first record. In the second it is the id of an
    // entry whose TaskType is bad, so a report that names the entry must cut it too.
    const engine::Json stored[] = {
        {{"mSex", huge}},
        {{"mTaskRecordList", engine::Json::array({engine::Json{{"RecordID", huge}, {"TaskType", 42}}})}},
    };
    for (const engine::Json& record : stored) {
        MMOUserData::Unload();
        ASSERT_TRUE(engine::Storage::Records().Save("MMOUserData", record.dump()).ok());
        engine::LogCapture log;
        static_cast<void>(MMOUserData::Instance());
        ASSERT_EQ(log.Count(engine::LogLevel::Error, "\"MMOUserData\" is damaged"), 1);
        for (const engine::LogCapture::Line& line : log.Lines()) {
            // Applies to every captured line, and the failure message is itself cut to 600
            // characters.
            EXPECT_LT(line.text.size(), 600u) << line.text.substr(0, 600);
            // A raw newline is refused as well, since it would split one report into two lines.
            EXPECT_EQ(line.text.find_first_of(std::string("\a\x1b\n", 3)), std::string::npos) << line.text;
        }
    }
}

TEST_F(StorageBaseTest, NumbersStoredAsTextReadAlike) {
    ASSERT_TRUE(
        engine::Storage::Records()
            .Save("MMOUserData",
                  R"({"mSex":"0","mDiamond":"250","mUsername":7,"mTaskValueDic":{"Record1_101":"12"}})")
            .ok());
    MMOUserData& data = MMOUserData::Instance();
    // The default is 1, so a 0 shows that the text "0" was really read.
    EXPECT_EQ(data.Sex(), 0);
    EXPECT_EQ(data.Diamond(), 250);
    EXPECT_EQ(data.Username(), "7");
    EXPECT_EQ(data.GetTaskValue("Record1_101"), 12);
    // No backup key means the converted values did not count as damage.
    EXPECT_FALSE(engine::Storage::Records().HasKey("MMOUserData.damaged-1"));
}

}  // namespace
