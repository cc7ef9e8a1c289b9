/*
 * Checks how the agent manager turns its config asset into unlock thresholds and per-level
 * entries, with good, faulty and shipped data. The manager is one shared instance, so each test
 * builds its own world and calls Load() again before reading it. The first two tests write their
 * asset into a temporary content root.
 */
#include "game/agent_manager.h"

#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/scene/resources.h"
#include "tests/game/game_world.h"

namespace {

using game::AgentManager;

void WriteConfig(const test::TempFolder& root, const std::string& text) {
    std::filesystem::create_directories(root / "config");
    std::ofstream(root / "config/AgentConfig.json") << text;
    // Without this, Load() could be given a copy cached before the write.
    engine::Resources::ClearCache();
}

TEST(AgentManager, UnlocksFollowTheCharacterLevelAndNumbersMayBeTexts) {
    test::TempFolder content;
    test::GameWorld world({content.path()});
    WriteConfig(
        content,
        R"({"MaxLevel":"6","UnlockLevels":[2,"4",6],"Levels":[{"level":"1","cost":100},{"level":2,"cost":"250"}]})");
    AgentManager& a = AgentManager::Instance();
    a.Load();
    EXPECT_EQ(a.MaxAgentLevel, 6);
    struct Case {
        int level;
        bool knife, gun, rifle;
    };
    // With thresholds 2, 4 and 6, level 4 opens the knife and the gun but not the rifle; level 9
    // lies past MaxLevel and still opens all three.
    for (Case c : {Case{1, false, false, false}, Case{2, true, false, false}, Case{4, true, true, false},
                   Case{6, true, true, true}, Case{9, true, true, true}}) {
        a.SetCurAgentLevel(c.level);
        EXPECT_EQ(a.IsKnifeUnlocked(), c.knife) << c.level;
        EXPECT_EQ(a.IsGunUnlocked(), c.gun) << c.level;
        EXPECT_EQ(a.IsRifleUnlocked(), c.rifle) << c.level;
    }
    ASSERT_NE(a.GetConfig(2), nullptr);
    EXPECT_EQ(engine::JsonText((*a.GetConfig(2))["cost"]), "250");
    EXPECT_EQ(a.GetConfig(3), nullptr);
    a.GunGuideFinish();
    a.GunGuideFinish();
    EXPECT_TRUE(a.IsGunGuideShown());
    EXPECT_FALSE(a.IsKnifeGuideShown());
}

TEST(AgentManager, BadConfigurationIsLoggedAndMissingUnlocksAreNeverReached) {
    test::TempFolder content;
    test::GameWorld world({content.path()});
    WriteConfig(
        content,
        R"({"MaxLevel":"x","UnlockLevels":[1,2],"Levels":[{"level":1,"cost":1},{"level":1,"cost":2},{"cost":3}]})");
    engine::LogCapture log;
    AgentManager& a = AgentManager::Instance();
    a.Load();
    // The text holds four faults: a MaxLevel that is no number, two thresholds instead of three,
    // level 1 given twice, and an entry without a level.
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 4);
    a.SetCurAgentLevel(100);
    EXPECT_TRUE(a.IsGunUnlocked());
    EXPECT_FALSE(a.IsRifleUnlocked());
    // Of two entries for the same level the first one wins.
    EXPECT_EQ(engine::JsonText((*a.GetConfig(1))["cost"]), "1");
}

TEST(AgentData, TheShippedConfigurationCostsEveryLevelBelowTheRifle) {
    test::GameWorld world;
    engine::LogCapture log;
    AgentManager& a = AgentManager::Instance();
    a.Load();
    EXPECT_EQ(log.Count(engine::LogLevel::Error), 0);
    ASSERT_EQ(a.unlockLevels().size(), 3u);
    // Index 2 is the rifle's threshold; the loop stops one level short of it.
    for (int level = 1; level < a.unlockLevels()[2]; ++level) {
        ASSERT_NE(a.GetConfig(level), nullptr) << level;
        EXPECT_TRUE(a.GetConfig(level)->contains("cost")) << level;
    }
}

}  // namespace
