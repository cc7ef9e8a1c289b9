/*
 * Exercises the typed key-value store directly, then through the process-wide PlayerPrefs that
 * sits on Storage. Most tests write through one store and read through another on the same file,
 * so that a value held only in memory would be noticed. Storage is shared by the whole process, so
 * the PlayerPrefs tests close it before they end.
 */
#include "engine/storage/settings_store.h"

#include <gtest/gtest.h>

#include <bit>
#include <cmath>
#include <cstdint>
#include <limits>
#include <thread>

#include "engine/core/log_capture.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/storage.h"
#include "tests/support/temp_folder.h"

namespace {

using engine::SettingsStore;
using engine::StorageDatabase;

class SettingsStoreTest : public ::testing::Test {
  protected:
    // Every call opens a new connection to the same file. If the open fails, the failure is
    // recorded and the store is built on a null database.
    std::unique_ptr<SettingsStore> OpenStore() {
        auto db = StorageDatabase::Open(dir_ / "prefs.db");
        EXPECT_TRUE(db.ok()) << db.message();
        return std::make_unique<SettingsStore>(db.ok() ? *db : nullptr);
    }

    test::TempFolder dir_;
};

TEST_F(SettingsStoreTest, ValuesOfEveryTypeSurviveAReopen) {
    // A NaN with extra payload bits, which would be lost if floats were stored as text or replaced
    // by a standard NaN.
    const float nan = std::bit_cast<float>(0x7fc01234u);
    {
        auto store = OpenStore();
        EXPECT_TRUE(store->SetInt("int", -42).ok());
        EXPECT_TRUE(store->SetInt("intMax", std::numeric_limits<int>::max()).ok());
        EXPECT_TRUE(store->SetInt("intMin", std::numeric_limits<int>::min()).ok());
        EXPECT_TRUE(store->SetFloat("float", 0.1f).ok());
        EXPECT_TRUE(store->SetFloat("negZero", -0.0f).ok());
        EXPECT_TRUE(store->SetFloat("nan", nan).ok());
        EXPECT_TRUE(store->SetFloat("inf", std::numeric_limits<float>::infinity()).ok());
        EXPECT_TRUE(store->SetString("text", "naïve \"quoted\"\n").ok());
        EXPECT_TRUE(store->SetString("empty", "").ok());
        EXPECT_TRUE(store->SetInt("changed", 1).ok());
        // Writing another type under an existing key replaces both the value and its type.
        EXPECT_TRUE(store->SetString("changed", "now text").ok());
    }
    auto store = OpenStore();
    EXPECT_EQ(store->GetInt("int"), -42);
    EXPECT_EQ(store->GetInt("intMax"), std::numeric_limits<int>::max());
    EXPECT_EQ(store->GetInt("intMin"), std::numeric_limits<int>::min());
    // Bit patterns are compared because 0.1f has no exact decimal form, and because a NaN is
    // unequal even to itself.
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("float")), std::bit_cast<uint32_t>(0.1f));
    // Negative zero compares equal to zero, so only the sign bit shows that it was kept.
    EXPECT_TRUE(std::signbit(store->GetFloat("negZero")));
    EXPECT_EQ(std::bit_cast<uint32_t>(store->GetFloat("nan")), 0x7fc01234u);
    EXPECT_EQ(store->GetFloat("inf"), std::numeric_limits<float>::infinity());
    EXPECT_EQ(store->GetString("text"), "naïve \"quoted\"\n");
    EXPECT_TRUE(store->HasKey("empty"));
    // A stored empty string is a value, not a missing key, so the default is not used.
    EXPECT_EQ(store->GetString("empty", "default"), "");
    EXPECT_EQ(store->GetString("changed"), "now text");
}

// Five steps of 0.2 must reach exactly 1.0 after each step went through storage.
TEST_F(SettingsStoreTest, FloatStepsAccumulateExactlyAcrossReopens) {
    // The first round finds no key and starts from the default of 0. Any rounding in storage would
    // carry into the next round and build up.
    for (int i = 0; i < 5; ++i) {
        auto store = OpenStore();
        EXPECT_TRUE(store->SetFloat("progress", store->GetFloat("progress") + 0.2f).ok());
    }
    float expected = 0.0f;
    for (int i = 0; i < 5; ++i) expected += 0.2f;
    // Guards the premise: the same five additions made in memory must land on 1.0 exactly before
    // the stored result can be held to it.
    ASSERT_EQ(expected, 1.0f);
    EXPECT_EQ(OpenStore()->GetFloat("progress"), 1.0f);
}

TEST_F(SettingsStoreTest, AReadOfAnotherTypeGivesTheDefault) {
    auto store = OpenStore();
    EXPECT_TRUE(store->SetInt("i", 7).ok());
    EXPECT_TRUE(store->SetFloat("f", 2.5f).ok());
    EXPECT_TRUE(store->SetString("s", "12").ok());
    struct Case {
        const char* key;
        int intRead;
        float floatRead;
        std::string stringRead;
    };
    // The values -1, -1.0f and "def" are the defaults passed below. Nothing is converted between
    // types: the string "12" read as an int gives -1, and the int 7 read as a float gives -1.0f.
    const Case cases[] = {
        {"i", 7, -1.0f, "def"}, {"f", -1, 2.5f, "def"}, {"s", -1, -1.0f, "12"}, {"none", -1, -1.0f, "def"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        EXPECT_EQ(store->GetInt(c.key, -1), c.intRead);
        EXPECT_EQ(store->GetFloat(c.key, -1.0f), c.floatRead);
        EXPECT_EQ(store->GetString(c.key, "def"), c.stringRead);
    }
}

TEST_F(SettingsStoreTest, ChangesAreVisibleToAnotherConnectionAtOnce) {
    auto writer = OpenStore();
    EXPECT_TRUE(writer->SetInt("a", 1).ok());
    EXPECT_TRUE(writer->SetString("b", "x").ok());
    EXPECT_TRUE(writer->DeleteKey("b").ok());
    // The writer stays open: only written-through values can be seen by the reader.
    auto reader = OpenStore();
    EXPECT_EQ(reader->GetInt("a"), 1);
    EXPECT_FALSE(reader->HasKey("b"));
}

TEST_F(SettingsStoreTest, DeletedKeysStayDeleted) {
    {
        auto store = OpenStore();
        EXPECT_TRUE(store->SetInt("gone", 3).ok());
        EXPECT_TRUE(store->SetInt("kept", 4).ok());
        EXPECT_TRUE(store->DeleteKey("gone").ok());
        // Deleting a key that does not exist counts as success.
        EXPECT_TRUE(store->DeleteKey("never there").ok());
        EXPECT_FALSE(store->HasKey("gone"));
        EXPECT_EQ(store->GetInt("gone", 9), 9);
    }
    auto store = OpenStore();
    EXPECT_FALSE(store->HasKey("gone"));
    EXPECT_TRUE(store->HasKey("kept"));
}

TEST_F(SettingsStoreTest, OtherThreadsAreRefused) {
    auto store = OpenStore();
    EXPECT_TRUE(store->SetInt("k", 1).ok());
    engine::LogCapture log;
    // Starts at 0, neither the stored 1 nor the default -1, so the -1 expected later proves that
    // the thread ran and was refused.
    int seen = 0;
    std::thread([&] {
        EXPECT_FALSE(store->SetInt("k", 2).ok()) << "refused off the main thread";
        seen = store->GetInt("k", -1);
    }).join();
    EXPECT_EQ(seen, -1);
    EXPECT_EQ(store->GetInt("k"), 1);
    // One error for the refused write and one for the refused read.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "main-thread only"), 2);
}

TEST(PlayerPrefsTest, ProcessWideSettingsLiveInTheSaveFolder) {
    test::TempFolder dir;
    ASSERT_TRUE(engine::Storage::Open(dir.path()).ok());
    EXPECT_TRUE(engine::PlayerPrefs::SetInt("CurLevel", 12).ok());
    EXPECT_TRUE(engine::PlayerPrefs::SetFloat("Ratio", 0.75f).ok());
    EXPECT_TRUE(engine::PlayerPrefs::SetString("Name", "spy").ok());
    engine::Storage::Close();
    EXPECT_TRUE(std::filesystem::exists(dir / engine::Storage::kFileName));

    ASSERT_TRUE(engine::Storage::Open(dir.path()).ok());
    // The default of 1 differs from the stored 12, so a lost value cannot pass for a kept one.
    EXPECT_EQ(engine::PlayerPrefs::GetInt("CurLevel", 1), 12);
    EXPECT_EQ(engine::PlayerPrefs::GetFloat("Ratio"), 0.75f);
    EXPECT_EQ(engine::PlayerPrefs::GetString("Name"), "spy");
    EXPECT_TRUE(engine::PlayerPrefs::DeleteKey("Name").ok());
    EXPECT_FALSE(engine::PlayerPrefs::HasKey("Name"));
    engine::Storage::Close();
}

TEST(PlayerPrefsTest, UseBeforeOpenWorksForTheRunAndSaysSo) {
    // Closes whatever an earlier test may have left open, so that the use below really comes
    // before any opening.
    engine::Storage::Close();
    engine::LogCapture log;
    EXPECT_TRUE(engine::PlayerPrefs::SetInt("early", 5).ok());
    EXPECT_EQ(engine::PlayerPrefs::GetInt("early"), 5);
    EXPECT_FALSE(engine::Storage::IsOpen());
    // The write and the read both happen before opening, yet the error is logged once.
    EXPECT_EQ(log.Count(engine::LogLevel::Error, "before it was opened"), 1);
    engine::Storage::Close();
}

}  // namespace
