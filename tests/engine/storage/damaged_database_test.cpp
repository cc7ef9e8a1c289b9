/*
 * Opens StorageDatabase on garbage, on databases with foreign tables and on a healthy one. An
 * unusable file must be kept, byte for byte, under a numbered ".damaged-N" name while Open still
 * succeeds with an empty, working database; a healthy file must stay where it is. The stores are
 * then used on the opened database to show that it reads and writes.
 */
#include <sqlite3.h>

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/log_capture.h"
#include "engine/storage/record_store.h"
#include "engine/storage/settings_store.h"
#include "engine/storage/storage_database.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::StorageDatabase;

// Binary mode here and in WriteAll keeps line-end translation from changing the bytes that are
// compared.
std::string ReadAll(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

void WriteAll(const fs::path& file, const std::string& bytes) {
    // The temporary stream closes at the end of the statement, so the bytes are written before the
    // database is opened.
    std::ofstream(file, std::ios::binary) << bytes;
}

// A valid SQLite file (rollback journal) with the given tables.
void WriteDatabase(const fs::path& file, const char* schema) {
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(file.string().c_str(), &db), SQLITE_OK);
    ASSERT_EQ(sqlite3_exec(db, schema, nullptr, nullptr, nullptr), SQLITE_OK);
    // Closed before returning, so the test reads a finished file that nothing holds open.
    sqlite3_close(db);
}

class DamagedDatabaseTest : public ::testing::Test {
  protected:
    fs::path file() const { return dir_ / "save.db"; }
    test::TempFolder dir_;
};

TEST_F(DamagedDatabaseTest, AGarbageFileIsMovedAsideAndTheStoreStartsFresh) {
    const std::string garbage(5000, '\x5a');
    WriteAll(file(), garbage);
    // A journal beside it must not be replayed into the fresh database.
    WriteAll(dir_ / "save.db-wal", "stale journal");

    // Starts before Open, which is where the error is logged.
    engine::LogCapture log;
    auto db = StorageDatabase::Open(file());
    ASSERT_TRUE(db.ok()) << db.message();

    const fs::path aside = dir_ / "save.db.damaged-1";
    EXPECT_EQ(ReadAll(aside), garbage);
    // The error names both the original file and the place it was moved to.
    ASSERT_EQ(log.Count(engine::LogLevel::Error, file().string()), 1);
    EXPECT_EQ(log.Count(engine::LogLevel::Error, aside.string()), 1);

    engine::SettingsStore settings(*db);
    engine::RecordStore records(*db);
    EXPECT_FALSE(settings.HasKey("anything"));
    EXPECT_FALSE(records.FileExists());
    EXPECT_TRUE(settings.SetInt("fresh", 1).ok());
    EXPECT_EQ(settings.GetInt("fresh"), 1);
}

TEST_F(DamagedDatabaseTest, ADatabaseThatIsNotOursIsMovedAsideUntouched) {
    struct Case {
        const char* what;
        const char* schema;
    } cases[] = {
        {"our table name with other columns", "CREATE TABLE settings(name TEXT, payload BLOB)"},
        {"only another program's tables", "CREATE TABLE photos(id INTEGER PRIMARY KEY, data BLOB)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new folder for each case, so both copies get the number 1.
        test::TempFolder dir;
        const fs::path file = dir / "save.db";
        WriteDatabase(file, c.schema);
        // Read before Open, as the reference for the moved copy.
        const std::string before = ReadAll(file);
        engine::LogCapture log;
        auto db = StorageDatabase::Open(file);
        ASSERT_TRUE(db.ok()) << db.message();
        // Not a byte changed: no journal mode switched, no table added.
        EXPECT_EQ(ReadAll(dir / "save.db.damaged-1"), before);
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "moved aside"), 1);
        engine::SettingsStore settings(*db);
        ASSERT_TRUE(settings.SetString("k", "v").ok());
        EXPECT_EQ(settings.GetString("k"), "v");
    }
}

TEST_F(DamagedDatabaseTest, AnEarlierCopyAsideIsNeverOverwritten) {
    // Takes number 1, so the new copy has to go to number 2.
    WriteAll(dir_ / "save.db.damaged-1", "first");
    WriteAll(file(),
             "second garbage, long enough to be read as a header by the library......................");
    auto db = StorageDatabase::Open(file());
    ASSERT_TRUE(db.ok()) << db.message();
    EXPECT_EQ(ReadAll(dir_ / "save.db.damaged-1"), "first");
    EXPECT_TRUE(fs::exists(dir_ / "save.db.damaged-2"));
}

TEST_F(DamagedDatabaseTest, AHealthyDatabaseIsLeftInPlace) {
    {
        // The inner block closes the first database before the file is opened again.
        auto db = StorageDatabase::Open(file());
        ASSERT_TRUE(db.ok());
        EXPECT_TRUE(engine::SettingsStore(*db).SetInt("kept", 7).ok());
    }
    engine::LogCapture log;
    auto db = StorageDatabase::Open(file());
    ASSERT_TRUE(db.ok());
    EXPECT_EQ(engine::SettingsStore(*db).GetInt("kept"), 7);
    EXPECT_FALSE(fs::exists(dir_ / "save.db.damaged-1"));
    // A normal reopening logs no warning either.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
