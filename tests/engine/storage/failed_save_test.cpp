// Saves that cannot reach the disk: a file size limit, a full disk, a read-only save folder. Each
// must fail as a status, keep the value for the run, be retried at the next change and lose nothing
// that was confirmed.
#include <sched.h>
#include <sqlite3.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <csignal>
#include <fstream>
#include <functional>
#include <map>
#include <string>

#include "engine/core/log_capture.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/settings_store.h"
#include "engine/storage/storage.h"
#include "engine/storage/storage_database.h"
#include "tests/support/file_size_limit.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using engine::SettingsStore;
using engine::StorageDatabase;

using test::FileSizeLimit;

// Runs `body` in a child process and returns its exit status (0: every check held). The child
// reports its failed checks on stderr.
int InChild(const std::function<int()>& body) {
    const pid_t pid = fork();
    if (pid == 0) _exit(body());
    int status = 0;
    waitpid(pid, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
}

#define CHILD_CHECK(cond)                                                           \
    do {                                                                            \
        if (!(cond)) {                                                              \
            std::fprintf(stderr, "%s:%d: failed: %s\n", __FILE__, __LINE__, #cond); \
            return 1;                                                               \
        }                                                                           \
    } while (0)

std::string Payload(int i) {
    return std::string(2000, static_cast<char>('a' + i % 26));
}

// Reads every key back through a second connection, as a restart would.
std::map<std::string, std::string> Reopened(const fs::path& file) {
    std::map<std::string, std::string> out;
    sqlite3* db = nullptr;
    sqlite3_open_v2(file.string().c_str(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* stmt = nullptr;
    sqlite3_prepare_v2(db, "SELECT key, value FROM settings", -1, &stmt, nullptr);
    while (sqlite3_step(stmt) == SQLITE_ROW)
        out[reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0))] =
            reinterpret_cast<const char*>(sqlite3_column_text(stmt, 1));
    sqlite3_finalize(stmt);
    sqlite3_close(db);
    return out;
}

TEST(FailedSaveTest, AWriteBeyondTheFileSizeLimitFailsAsAStatusAndIsRetriedAtTheNextChange) {
    test::TempFolder dir;
    const fs::path file = dir / "save.db";
    auto db = StorageDatabase::Open(file);
    ASSERT_TRUE(db.ok()) << db.message();
    SettingsStore store(*db);
    ASSERT_TRUE(store.SetString("k0", Payload(0)).ok());

    engine::LogCapture log;
    int failedFrom = -1;
    {
        FileSizeLimit limit(64 * 1024);
        for (int i = 1; i < 80; ++i) {
            engine::Status s = store.SetString("k" + std::to_string(i), Payload(i));
            if (!s && failedFrom < 0) failedFrom = i;
            if (failedFrom >= 0) {
                EXPECT_FALSE(s.ok()) << "change " << i << " reported as saved";
            }
        }
    }
    ASSERT_GT(failedFrom, 0) << "the limit never stopped a write";
    EXPECT_FALSE((*db)->keeping());
    EXPECT_EQ(store.unsavedCount(), static_cast<size_t>(80 - failedFrom));
    // The run goes on with every value, and says so once as an error.
    EXPECT_EQ(store.GetString("k79"), Payload(79));
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 1);

    // Room again: the next change writes itself and every change waiting.
    ASSERT_TRUE(store.SetInt("after", 1).ok());
    EXPECT_TRUE((*db)->keeping());
    EXPECT_EQ(store.unsavedCount(), 0u);
    const auto stored = Reopened(file);
    for (int i = 0; i < 80; ++i) EXPECT_EQ(stored.count("k" + std::to_string(i)), 1u) << "k" << i << " lost";
    EXPECT_EQ(stored.count("after"), 1u);
}

TEST(FailedSaveTest, ADeleteThatFailedIsRetriedToo) {
    test::TempFolder dir;
    auto db = StorageDatabase::Open(dir / "save.db");
    ASSERT_TRUE(db.ok());
    SettingsStore store(*db);
    ASSERT_TRUE(store.SetInt("gone", 1).ok());
    sqlite3_exec((*db)->handle(), "PRAGMA query_only=1", nullptr, nullptr, nullptr);
    EXPECT_FALSE(store.DeleteKey("gone").ok());
    EXPECT_FALSE(store.HasKey("gone"));
    sqlite3_exec((*db)->handle(), "PRAGMA query_only=0", nullptr, nullptr, nullptr);
    ASSERT_TRUE(store.SetInt("other", 2).ok());
    EXPECT_EQ(Reopened(dir / "save.db").count("gone"), 0u);
}

TEST(FailedSaveTest, ThePlayerIsToldOnceThatProgressIsNotKept) {
    test::TempFolder dir;
    ASSERT_TRUE(engine::Storage::Open(dir.path()).ok());
    ASSERT_TRUE(engine::PlayerPrefs::SetInt("CurGold", 10).ok());
    EXPECT_FALSE(engine::Storage::TakeLossNotice());
    for (int round = 0; round < 2; ++round) {
        {
            FileSizeLimit limit(0);
            engine::Status s = engine::Status::Ok();
            for (int i = 0; i < 200 && s; ++i)
                s = engine::PlayerPrefs::SetString("Big" + std::to_string(i), Payload(i));
            EXPECT_FALSE(s.ok());
            EXPECT_NE(s.message().find("not being saved"), std::string::npos) << s.message();
        }
        // Told at the first loss only, not at each failed write nor at a later loss.
        EXPECT_EQ(engine::Storage::TakeLossNotice(), round == 0);
        EXPECT_FALSE(engine::Storage::TakeLossNotice());
        ASSERT_TRUE(engine::PlayerPrefs::SetInt("CurGold", 11 + round).ok());
    }
    engine::Storage::Close();
}

// A save folder whose file holds a player's progress: level 5 and 4,650 gold.
void WriteProgress(const fs::path& folder) {
    ASSERT_TRUE(engine::Storage::Open(folder).ok());
    ASSERT_TRUE(engine::PlayerPrefs::SetInt("CurLevel", 5).ok());
    ASSERT_TRUE(engine::PlayerPrefs::SetInt("CurGold", 4650).ok());
    engine::Storage::Close();
    ASSERT_FALSE(fs::exists(folder / (std::string(engine::Storage::kFileName) + "-shm")));
}

// What a player whose save cannot be written sees: the progress, unsaved, and one notice.
int CheckProgressShowsUnsaved(const fs::path& folder) {
    engine::LogCapture log;
    CHILD_CHECK(engine::Storage::Open(folder).ok());
    CHILD_CHECK(engine::PlayerPrefs::GetInt("CurLevel", 1) == 5);
    CHILD_CHECK(engine::PlayerPrefs::GetInt("CurGold", 0) == 4650);
    CHILD_CHECK(!engine::PlayerPrefs::SetInt("CurGold", 4700).ok());
    CHILD_CHECK(engine::PlayerPrefs::GetInt("CurGold", 0) == 4700);
    CHILD_CHECK(engine::Storage::TakeLossNotice());
    CHILD_CHECK(!engine::Storage::TakeLossNotice());
    CHILD_CHECK(log.Count(engine::LogLevel::Error, "progress is not being saved") == 1);
    engine::Storage::Close();
    return 0;
}

TEST(FailedSaveTest, AReadOnlySaveFolderShowsItsProgressUnsaved) {
    test::TempFolder dir;
    const fs::path folder = dir / "save";
    WriteProgress(folder);
    const fs::path file = folder / engine::Storage::kFileName;
    chmod(dir.path().c_str(), 0755);
    chmod(file.c_str(), 0444);
    chmod(folder.c_str(), 0555);
    const int code = InChild([&] {
        // Permissions hold nothing back from root: play as nobody.
        if (geteuid() == 0 && setuid(65534) != 0) return 3;
        return CheckProgressShowsUnsaved(folder);
    });
    chmod(folder.c_str(), 0755);
    EXPECT_EQ(code, 0);
    EXPECT_FALSE(fs::exists(folder / (std::string(engine::Storage::kFileName) + "-shm")));
}

// A tmpfs of a few hundred kB, mounted in a private mount namespace of a child process. Not every
// machine lets a test do that; the file size limit above reaches the same failures.
bool MountTinyTmpfs(const fs::path& at, const char* size) {
    if (unshare(CLONE_NEWNS) != 0 && unshare(CLONE_NEWUSER | CLONE_NEWNS) != 0) return false;
    if (mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0) return false;
    return mount("tmpfs", at.c_str(), "tmpfs", 0, (std::string("size=") + size).c_str()) == 0;
}

// Writes `file` until the disk refuses.
void Fill(const fs::path& file) {
    std::ofstream out(file, std::ios::binary);
    const std::string block(4096, 'x');
    while (out.write(block.data(), block.size())) {
    }
}

TEST(FailedSaveTest, ADiskThatFillsDuringPlayLosesNoConfirmedWrite) {
    test::TempFolder dir;
    const fs::path mountPoint = dir / "disk";
    fs::create_directories(mountPoint);
    const int code = InChild([&] {
        if (!MountTinyTmpfs(mountPoint, "512k")) return 77;
        {
            std::ofstream filler(mountPoint / "filler", std::ios::binary);
            filler << std::string(192 * 1024, 'x');
        }
        CHILD_CHECK(engine::Storage::Open(mountPoint).ok());
        // Play until the disk is full, then a while on.
        int changes = 0, firstFailure = -1;
        for (; changes < 5000 && (firstFailure < 0 || changes < firstFailure + 20); ++changes) {
            const bool saved =
                engine::PlayerPrefs::SetString("Level" + std::to_string(changes), std::string(200, 'g')).ok();
            if (!saved && firstFailure < 0) firstFailure = changes;
            CHILD_CHECK(saved == (firstFailure < 0));
        }
        CHILD_CHECK(firstFailure > 0);
        CHILD_CHECK(engine::Storage::TakeLossNotice());
        // Room again: the next change saves every waiting one.
        fs::remove(mountPoint / "filler");
        CHILD_CHECK(engine::PlayerPrefs::SetInt("CurGold", 3000).ok());
        engine::Storage::Close();
        CHILD_CHECK(engine::Storage::Open(mountPoint).ok());
        for (int i = 0; i < changes; ++i)
            CHILD_CHECK(engine::PlayerPrefs::GetString("Level" + std::to_string(i)) == std::string(200, 'g'));
        CHILD_CHECK(engine::PlayerPrefs::GetInt("CurGold") == 3000);
        engine::Storage::Close();
        return 0;
    });
    if (code == 77) GTEST_SKIP() << "no private tmpfs can be mounted here";
    EXPECT_EQ(code, 0);
}

TEST(FailedSaveTest, AFullDiskWithNoSharedMemoryFileYetShowsTheProgressUnsaved) {
    test::TempFolder dir;
    const fs::path mountPoint = dir / "disk";
    fs::create_directories(mountPoint);
    const int code = InChild([&] {
        if (!MountTinyTmpfs(mountPoint, "256k")) return 77;
        WriteProgress(mountPoint);
        if (::testing::Test::HasFatalFailure()) return 2;
        Fill(mountPoint / "filler");
        return CheckProgressShowsUnsaved(mountPoint);
    });
    if (code == 77) GTEST_SKIP() << "no private tmpfs can be mounted here";
    EXPECT_EQ(code, 0);
}

}  // namespace
