/*
 * Saves text records by key and reads them back through a reopened database, then moves records
 * aside under numbered names. The record store and the settings store can share one database, and
 * neither may disturb the other's entries.
 */
#include "engine/storage/record_store.h"

#include <gtest/gtest.h>

#include "engine/storage/settings_store.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::RecordStore;
using engine::StorageDatabase;

class RecordStoreTest : public ::testing::Test {
  protected:
    // Each call opens the same file, so a second call within a test acts as a restart. A failed
    // open is recorded and gives null.
    std::shared_ptr<StorageDatabase> OpenDb() {
        auto db = StorageDatabase::Open(dir_ / "store.db");
        EXPECT_TRUE(db.ok()) << db.message();
        return db.ok() ? *db : nullptr;
    }
    test::TempFolder dir_;
};

TEST_F(RecordStoreTest, SavedRecordsAreFoundAfterAReopen) {
    {
        RecordStore store(OpenDb());
        // The database is already open here, yet this is false: it turns true once records have
        // been saved.
        EXPECT_FALSE(store.FileExists());
        EXPECT_FALSE(store.HasKey("User"));
        ASSERT_TRUE(store.Save("User", R"({"b":1,"a":[1,2]})").ok());
        ASSERT_TRUE(store.Save("Other", "{}").ok());
        ASSERT_TRUE(store.Save("User", R"({"b":2,"a":[3]})").ok());
    }
    RecordStore store(OpenDb());
    EXPECT_TRUE(store.FileExists());
    EXPECT_TRUE(store.HasKey("User"));
    EXPECT_FALSE(store.HasKey("user"));
    auto user = store.Load("User");
    ASSERT_TRUE(user.ok()) << user.message();
    // The text comes back exactly as last saved, with b still ahead of a.
    EXPECT_EQ(*user, R"({"b":2,"a":[3]})");
    EXPECT_EQ(*store.Load("Other"), "{}");
}

TEST_F(RecordStoreTest, LoadingAMissingKeyNamesIt) {
    RecordStore store(OpenDb());
    auto missing = store.Load("Nothing");
    ASSERT_FALSE(missing.ok());
    EXPECT_NE(missing.message().find("\"Nothing\""), std::string::npos);
}

TEST_F(RecordStoreTest, MovingAsideKeepsEveryCopyAndTheSettings) {
    auto db = OpenDb();
    RecordStore store(db);
    engine::SettingsStore settings(db);
    EXPECT_TRUE(settings.SetInt("flag", 1).ok());
    // This is not JSON: the store accepts any text, which lets a damaged record be kept.
    ASSERT_TRUE(store.Save("User", "bad 1").ok());
    auto first = store.MoveAside("User");
    ASSERT_TRUE(first.ok()) << first.message();
    EXPECT_EQ(*first, "User.damaged-1");
    ASSERT_TRUE(store.Save("User", "bad 2").ok());
    auto second = store.MoveAside("User");
    ASSERT_TRUE(second.ok());
    // The number moves on because damaged-1 is taken, so the earlier copy is not overwritten.
    EXPECT_EQ(*second, "User.damaged-2");

    EXPECT_FALSE(store.HasKey("User"));
    EXPECT_EQ(*store.Load("User.damaged-1"), "bad 1");
    EXPECT_EQ(*store.Load("User.damaged-2"), "bad 2");
    // The key is gone after the second move, so there is nothing left to move and the call fails.
    EXPECT_FALSE(store.MoveAside("User").ok());
    EXPECT_EQ(settings.GetInt("flag"), 1);
}

}  // namespace
