/*
 * Checks the saved state of the player: which keys exist, what they read as before anything is
 * stored, and how odd stored values are treated. Most tests write raw values through PlayerPrefs
 * and read them back through PlayerData or AgentManager, which bypasses the setters. ClampStored
 * repairs values out of range, and the first flag has two ways in: StoreFirst only stores, while
 * SetFirst also reloads the scene. One test opens Storage on a folder of its own to close and
 * reopen it between writes.
 */
#include "game/player_data.h"

#include <gtest/gtest.h>

#include <limits>

#include "engine/core/log_capture.h"

#include "engine/storage/player_prefs.h"
#include "game/agent_manager.h"
#include "game/game_manager.h"
#include "game/prefs_keys.h"
#include "game/skin_manager.h"
#include "tests/game/game_world.h"

namespace {

using engine::PlayerPrefs;
namespace prefs = game::prefs;

struct KeyDefault {
    const char* key;
    enum { Int, Float, Text } kind;
    int i;
    float f;
    const char* s;
};

// The 18 stored keys of the game with their fresh-install values, read through their owners.
TEST(PlayerData, EighteenKeysAreDistinctAndReadTheirDefaults) {
    test::GameWorld world;
    game::PlayerData& pd = game::PlayerData::Instance();
    game::AgentManager& agent = game::AgentManager::Instance();
    // Each lambda runs only when the loop below calls it, so a key is read right before the check
    // that it was not written. The sound, music and skin unlock rows pass their own default to
    // PlayerPrefs; they show that nothing is stored, not which default an owner would use.
    const std::vector<std::pair<const char*, std::function<bool()>>> table = {
        {prefs::kCurLevel, [&] { return pd.CurLevel() == 1; }},
        {prefs::kCurGold, [&] { return pd.CurGold() == 0; }},
        {prefs::kCurGem, [&] { return pd.CurGem() == 0; }},
        {prefs::kCurSkinProgress, [&] { return pd.CurSkinProgress() == 0.0f; }},
        {prefs::kGetSkin, [&] { return pd.GetSkin() == prefs::kNoPendingSkin; }},
        {prefs::kIPOn, [&] { return pd.IPOn() == 1; }},
        {prefs::kPlayCounts, [&] { return pd.playCounts() == 0; }},
        {prefs::kActiveVibar, [&] { return pd.ActiveVibar(); }},
        {prefs::kSoundOn, [&] { return PlayerPrefs::GetInt(prefs::kSoundOn, 1) == 1; }},
        {prefs::kMusicOn, [&] { return PlayerPrefs::GetInt(prefs::kMusicOn, 1) == 1; }},
        {prefs::kFirst, [&] { return !pd.First(); }},
        {prefs::kDebugger, [&] { return !pd.Debugger(); }},
        {prefs::kSkinUnlock, [&] { return PlayerPrefs::GetString(prefs::kSkinUnlock, "").empty(); }},
        {prefs::kCurSkin, [&] { return game::SkinManager::Instance().CurSkin() == "DefaultSkin"; }},
        {prefs::kCurAgentLevel, [&] { return agent.CurAgentLevel() == 1; }},
        {prefs::kKnifeGuide, [&] { return !agent.IsKnifeGuideShown(); }},
        {prefs::kGunGuide, [&] { return !agent.IsGunGuideShown(); }},
        {prefs::kRifleGuide, [&] { return !agent.IsRifleGuideShown(); }},
    };
    ASSERT_EQ(table.size(), 18u);
    std::set<std::string> keys;
    for (const auto& [key, check] : table) {
        // The set holds std::string, so two constants with the same text collide even when their
        // pointers differ.
        EXPECT_TRUE(keys.insert(key).second) << "duplicate key " << key;
        EXPECT_TRUE(check()) << key;
        // Has to follow check(): a getter that stored its default would make the key exist from
        // then on, and a default changed later would no longer reach that player.
        EXPECT_FALSE(PlayerPrefs::HasKey(key)) << key << " was written by a read";
    }
    EXPECT_FALSE(pd.HasRevived);
}

TEST(PlayerData, SwitchesAreOnOnlyAtOneAndFlagsAtAnythingButZero) {
    test::GameWorld world;
    game::PlayerData& pd = game::PlayerData::Instance();
    game::AgentManager& agent = game::AgentManager::Instance();
    struct Case {
        int stored;
        bool switchOn;
        bool flagOn;
    };
    // 0 and 1 read the same under both rules. The values 2, 5 and -1 tell them apart: a switch
    // compares with 1 and is off, a flag compares with 0 and is on.
    for (Case c : {Case{0, false, false}, Case{1, true, true}, Case{2, false, true}, Case{5, false, true},
                   Case{-1, false, true}}) {
        for (const char* k : {prefs::kActiveVibar, prefs::kFirst, prefs::kDebugger, prefs::kKnifeGuide,
                              prefs::kGunGuide, prefs::kRifleGuide})
            EXPECT_TRUE(PlayerPrefs::SetInt(k, c.stored).ok());
        EXPECT_EQ(pd.ActiveVibar(), c.switchOn) << c.stored;
        EXPECT_EQ(agent.IsKnifeGuideShown(), c.switchOn) << c.stored;
        EXPECT_EQ(agent.IsGunGuideShown(), c.switchOn) << c.stored;
        EXPECT_EQ(agent.IsRifleGuideShown(), c.switchOn) << c.stored;
        EXPECT_EQ(pd.First(), c.flagOn) << c.stored;
        EXPECT_EQ(pd.Debugger(), c.flagOn) << c.stored;
    }
}

TEST(PlayerData, FiveWinsOfOneFifthReachTheOfferThresholdAfterARestart) {
    // Declared first so that the folder outlives the storage opened on it; the Close at the end
    // lets go of it before the folder object is destroyed.
    test::TempFolder save;
    ASSERT_TRUE(engine::Storage::Open(save.path()).ok());
    game::PlayerData& pd = game::PlayerData::Instance();
    for (int i = 0; i < 5; ++i) {
        pd.SetCurSkinProgress(pd.CurSkinProgress() + 0.2f);
        // A restart between wins: the value must come back bit for bit.
        engine::Storage::Close();
        ASSERT_TRUE(engine::Storage::Open(save.path()).ok());
    }
    // The threshold leaves no slack: a store that rounded the value down by a single bit on any
    // round could leave the fifth sum just below 1.0.
    EXPECT_GE(pd.CurSkinProgress(), 1.0f);
    float expected = 0;
    for (int i = 0; i < 5; ++i) expected += 0.2f;
    // Exact equality on purpose. The same five additions are done in memory, so any difference
    // comes from saving and loading.
    EXPECT_EQ(pd.CurSkinProgress(), expected);
    engine::Storage::Close();
}

TEST(PlayerData, StoredValuesOutOfRangeAreBroughtBackAtStartUp) {
    test::GameWorld world;
    game::PlayerData& pd = game::PlayerData::Instance();
    EXPECT_TRUE(PlayerPrefs::SetInt(prefs::kCurLevel, -3).ok());
    EXPECT_TRUE(PlayerPrefs::SetInt(prefs::kCurGold, -5).ok());
    EXPECT_TRUE(PlayerPrefs::SetInt(prefs::kCurGem, std::numeric_limits<int>::min()).ok());
    EXPECT_TRUE(PlayerPrefs::SetInt(prefs::kPlayCounts, -1).ok());
    // NaN compares false with every bound, so a check such as "less than 0" alone would let it
    // through.
    EXPECT_TRUE(PlayerPrefs::SetFloat(prefs::kCurSkinProgress, std::numeric_limits<float>::quiet_NaN()).ok());
    engine::LogCapture log;
    pd.ClampStored();
    EXPECT_EQ(pd.CurLevel(), 1);
    EXPECT_EQ(pd.CurGold(), 0);
    EXPECT_EQ(pd.CurGem(), 0);
    EXPECT_EQ(pd.playCounts(), 0);
    EXPECT_EQ(pd.CurSkinProgress(), 0.0f);
    // One warning for each of the five repaired keys.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);

    // Values in range, and keys never stored, are left as they are.
    EXPECT_TRUE(PlayerPrefs::SetInt(prefs::kCurLevel, std::numeric_limits<int>::max()).ok());
    // Progress above 1 counts as in range and isn't cut back to the threshold, just as the level
    // has no upper limit below the largest int.
    EXPECT_TRUE(PlayerPrefs::SetFloat(prefs::kCurSkinProgress, 1.2f).ok());
    EXPECT_TRUE(PlayerPrefs::DeleteKey(prefs::kCurGold).ok());
    pd.ClampStored();
    EXPECT_EQ(pd.CurLevel(), std::numeric_limits<int>::max());
    EXPECT_EQ(pd.CurSkinProgress(), 1.2f);
    // Clamping must not create a key: a missing one already reads as its default.
    EXPECT_FALSE(PlayerPrefs::HasKey(prefs::kCurGold));
    // The capture is still the one from the first pass, so an unchanged 5 means the second pass
    // repaired nothing.
    EXPECT_EQ(log.Count(engine::LogLevel::Warning), 5);
}

TEST(PlayerData, QuitStoresFirstWithoutLoadingAScene) {
    test::GameWorld world;
    ASSERT_TRUE(world.engine().LoadSceneNow("Main"));
    // Stores true first, so that the false read after Quit can only have been written by Quit.
    // StoreFirst is used because SetFirst would ask for a reload.
    game::PlayerData::Instance().StoreFirst(true);
    world.engine().Quit();
    EXPECT_FALSE(game::PlayerData::Instance().First());
    EXPECT_EQ(world.engine().activeSceneName(), "Main");
}

// Setting the first flag stores it and reloads scene number 0: the scene's objects are made again.
TEST(PlayerData, SettingFirstStoresItAndReloadsTheFirstScene) {
    test::GameWorld world;
    ASSERT_TRUE(world.engine().LoadSceneNow("Main"));
    world.Frame();
    // The Ref turns false once its object is destroyed. That is the proof of a reload, since the
    // scene is called Main both before and after.
    engine::Ref<game::GameManager> before = game::GameManager::Instance;
    ASSERT_TRUE(before);
    for (bool v : {true, false}) {
        game::PlayerData::Instance().SetFirst(v);
        // Read before any frame runs, so the value is stored at once and doesn't wait for the
        // reload. The default of -1 would reveal a missing key.
        EXPECT_EQ(PlayerPrefs::GetInt(prefs::kFirst, -1), v ? 1 : 0);
        world.Frames(3);
        EXPECT_EQ(world.engine().activeSceneName(), "Main");
        EXPECT_FALSE(before) << "the scene was not reloaded";
        ASSERT_TRUE(game::GameManager::Instance);
        // Takes hold of the new manager, so the second round needs a reload of its own to pass.
        before = game::GameManager::Instance;
    }
}

}  // namespace
