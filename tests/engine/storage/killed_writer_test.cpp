/*
 * Tests that a write survives the sudden death of its process once the call has returned. Parent
 * and child share a pipe and a database path; an index received through the pipe sets how much the
 * parent may demand of the reopened file.
 */
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "engine/storage/settings_store.h"
#include "engine/storage/storage_database.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::SettingsStore;
using engine::StorageDatabase;

// The child writes keys in a loop and reports each index once SetInt has returned; the parent kills
// it mid-loop. Every reported value must be in the reopened store.
TEST(KilledWriterTest, EveryConfirmedValueSurvivesSigkill) {
    test::TempFolder dir;
    const auto file = dir / "prefs.db";
    int pipeFds[2];
    ASSERT_EQ(pipe(pipeFds), 0);

    // The fork comes before any database is opened, since an SQLite connection must not be carried
    // across a fork.
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        close(pipeFds[0]);
        auto db = StorageDatabase::Open(file);
        if (!db) _exit(2);
        SettingsStore store(*db);
        for (int i = 0;; ++i) {
            EXPECT_TRUE(store.SetInt("key" + std::to_string(i), i * 3).ok());
            EXPECT_TRUE(store.SetFloat("last", static_cast<float>(i) + 0.5f).ok());
            if (write(pipeFds[1], &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(3);
        }
    }
    // Without this close the parent would hold a write end itself, and read would block forever
    // instead of reporting end of file if the child died early.
    close(pipeFds[1]);
    int confirmed = -1;
    int index;
    while (confirmed < 300 && read(pipeFds[0], &index, sizeof index) == static_cast<ssize_t>(sizeof index))
        confirmed = index;
    kill(child, SIGKILL);
    int status = 0;
    waitpid(child, &status, 0);
    close(pipeFds[0]);
    ASSERT_TRUE(WIFSIGNALED(status)) << "child exited early with " << WEXITSTATUS(status);
    ASSERT_GE(confirmed, 300);

    auto db = StorageDatabase::Open(file);
    ASSERT_TRUE(db.ok()) << db.message();
    SettingsStore store(*db);
    for (int i = 0; i <= confirmed; ++i) ASSERT_EQ(store.GetInt("key" + std::to_string(i), -1), i * 3) << i;
    // The child overwrites this key each round and may have run on before the kill, so the value
    // is only bounded from below: 300.5 or more when 300 was confirmed.
    EXPECT_GE(store.GetFloat("last"), static_cast<float>(confirmed) + 0.5f);
}

}  // namespace
