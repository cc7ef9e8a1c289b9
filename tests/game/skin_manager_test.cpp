/*
 * Drives the skin manager through a small skin list written to a temporary content folder, then
 * checks the shipped list. A typical case writes the list, optionally plants an unlock text in the
 * player preferences, and calls Load before anything else. The unlock text is the state that joins
 * the steps: Load reads or creates it, and unlocking rewrites it. The manager is a singleton, so
 * cases that load repeatedly also check that a new Load replaces what the previous one left.
 */
#include "game/skin_manager.h"

#include <fstream>
#include <set>

#include <gtest/gtest.h>

#include "engine/core/log_capture.h"
#include "engine/core/random.h"
#include "engine/scene/resources.h"
#include "engine/storage/player_prefs.h"
#include "game/prefs_keys.h"
#include "tests/game/game_world.h"

namespace {

using engine::PlayerPrefs;
using game::SkinManager;

class SkinTest : public ::testing::Test {
  protected:
    // A content root whose skin list names `names`.
    void WriteAsset(const std::vector<std::string>& names) {
        // An ofstream does not create missing folders, so the folder has to exist before the file
        // is opened.
        std::filesystem::create_directories(content_ / "config");
        std::ofstream out(content_ / "config/SkinList.json");
        out << "[";
        // The comma goes before every entry but the first, since a trailing one would not be valid
        // JSON.
        for (size_t i = 0; i < names.size(); ++i)
            out << (i ? "," : "") << R"({"name":")" << names[i] << R"(","icon":"i"})";
        out << "]";
        // Without this, a list cached from an earlier read could be served in place of the new
        // file.
        engine::Resources::ClearCache();
    }
    SkinManager& Skins() { return SkinManager::Instance(); }
    std::string Stored() { return PlayerPrefs::GetString(game::prefs::kSkinUnlock, ""); }

    test::TempFolder content_;
    // Declared after content_ because members are built in declaration order: the world needs the
    // folder's path, and it is destroyed before the folder is.
    test::GameWorld world_{{content_.path()}};
};

TEST_F(SkinTest, FirstRunUnlocksOnlyTheDefaultAndStoresTheText) {
    WriteAsset({"DefaultSkin", "B", "C"});
    Skins().Load();
    // Each entry is a name, a dash and True or False, with commas between entries, in the order of
    // the asset.
    EXPECT_EQ(Stored(), "DefaultSkin-True,B-False,C-False");
    EXPECT_EQ(Skins().SkinList, (std::vector<std::string>{"DefaultSkin", "B", "C"}));
    EXPECT_EQ(Skins().lockedSkins(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(Skins().randomBag(), (std::vector<std::string>{"B", "C"}));
    EXPECT_EQ(Skins().CurSkin(), "DefaultSkin");
    EXPECT_TRUE(Skins().IsSkinUnlocked("DefaultSkin"));
    EXPECT_FALSE(Skins().IsSkinUnlocked("B"));
}

// Once a text is stored, it decides the catalogue, and the asset only supplies configs. So "Gone"
// is in the catalogue without a config, while "C" has a config but is not in the catalogue.
TEST_F(SkinTest, ALaterAssetWithAnAddedSkinLeavesTheCatalogueFixed) {
    WriteAsset({"DefaultSkin", "B", "C"});
    EXPECT_TRUE(PlayerPrefs::SetString(game::prefs::kSkinUnlock, "DefaultSkin-True,B-False,Gone-False").ok());
    Skins().Load();
    EXPECT_EQ(Skins().SkinList, (std::vector<std::string>{"DefaultSkin", "B", "Gone"}));
    EXPECT_EQ(Stored(), "DefaultSkin-True,B-False,Gone-False");
    EXPECT_EQ(Skins().GetSkinConfig("Gone"), nullptr);
    ASSERT_NE(Skins().GetSkinConfig("C"), nullptr);
    // Neither call may take effect for a name outside the catalogue, even though its config
    // exists.
    Skins().UnlockSkin("C");
    Skins().SetSkin("C");
    EXPECT_EQ(Stored(), "DefaultSkin-True,B-False,Gone-False");
    EXPECT_EQ(Skins().CurSkin(), "DefaultSkin");
}

TEST_F(SkinTest, TheShuffleBagDrawsEachLockedSkinOnceBeforeRefilling) {
    WriteAsset({"DefaultSkin", "A", "B", "C"});
    Skins().Load();
    // The first pass draws from the bag that Load filled. Each later pass starts with the bag
    // empty, so its first draw also covers the refill.
    for (uint64_t seed : {1u, 2u, 3u, 99u}) {
        engine::Random::Global().Seed(seed);
        std::set<std::string> drawn;
        // A set drops repeats, so three draws give three names only if no skin came twice.
        for (int i = 0; i < 3; ++i) drawn.insert(Skins().GetRandomUnlockedSkin());
        EXPECT_EQ(drawn, (std::set<std::string>{"A", "B", "C"}));
        EXPECT_TRUE(Skins().randomBag().empty());
        // Drawing only proposes a skin; it stays locked until UnlockSkin is called.
        EXPECT_FALSE(Skins().IsSkinUnlocked("A"));
    }
    EXPECT_NE(Skins().GetRandomUnlockedSkin(), "");  // the fourth draw refills the bag
    // The refill puts back all three locked skins and the draw takes one, leaving two.
    EXPECT_EQ(Skins().randomBag().size(), 2u);
}

TEST_F(SkinTest, UnlockingRemovesFromTheBagAndAllUnlockedDrawsNothing) {
    WriteAsset({"DefaultSkin", "A", "B"});
    Skins().Load();
    Skins().UnlockSkin("A");
    EXPECT_EQ(Skins().randomBag(), (std::vector<std::string>{"B"}));
    EXPECT_EQ(Skins().GetRandomUnlockedSkin(), "B");
    // B was drawn just before, so it is unlocked here while no longer in the bag.
    Skins().UnlockSkin("B");
    EXPECT_TRUE(Skins().IsAllSkinUnlocked());
    // With no locked skin left there is nothing to refill from, and the empty name is the answer.
    EXPECT_EQ(Skins().GetRandomUnlockedSkin(), "");
    Skins().UnlockSkin("Nobody");
    EXPECT_EQ(Stored(), "DefaultSkin-True,A-True,B-True");
}

TEST_F(SkinTest, SetSkinWearsOnlyUnlockedCatalogueSkins) {
    WriteAsset({"DefaultSkin", "A"});
    Skins().Load();
    // A is still locked, so the request is ignored and the worn skin stays.
    Skins().SetSkin("A");
    EXPECT_EQ(Skins().CurSkin(), "DefaultSkin");
    Skins().UnlockSkin("A");
    Skins().SetSkin("A");
    EXPECT_EQ(Skins().CurSkin(), "A");
}

TEST_F(SkinTest, BadStoredTextIsLoggedAndFallsBack) {
    // The asset is faulty too: the dash in "Bad-Name" would clash with the separator of the stored
    // text, and "A" is listed twice. Neither the dashed name nor the repeat may reach the list.
    WriteAsset({"DefaultSkin", "A", "Bad-Name", "A"});
    struct Case {
        const char* stored;
        std::vector<std::string> list;
        // A lower bound on the logged warnings, not an exact count.
        int errors;
    };
    // In the first text the closing "A-True" must not unlock A, because entries for A came before
    // it. The other two texts hold no usable name, so the list comes from the asset.
    for (const Case& c : {Case{"DefaultSkin-True,A-Maybe,Nodash,A-false,A-True", {"DefaultSkin", "A"}, 2},
                          Case{",,,", {"DefaultSkin", "A"}, 5}, Case{"-True", {"DefaultSkin", "A"}, 2}}) {
        EXPECT_TRUE(PlayerPrefs::SetString(game::prefs::kSkinUnlock, c.stored).ok());
        // Made anew in each pass, ahead of Load, so that it counts the messages of this case
        // alone.
        engine::LogCapture log;
        Skins().Load();
        EXPECT_EQ(Skins().SkinList, c.list) << c.stored;
        EXPECT_GE(log.Count(engine::LogLevel::Warning), c.errors) << c.stored;
        EXPECT_FALSE(Skins().IsSkinUnlocked("A")) << c.stored;
    }
}

TEST(SkinData, TheShippedListHoldsTheDefaultAndAPlayerTemplatePerSkinAndFolder) {
    test::GameWorld world;
    game::SkinManager::Instance().Load();
    const auto& list = game::SkinManager::Instance().SkinList;
    // Fatal on failure, which also keeps front() from being called on an empty list.
    ASSERT_GE(list.size(), 8u);
    EXPECT_EQ(list.front(), "DefaultSkin");
    for (const std::string& name : list) {
        const engine::Json* cfg = game::SkinManager::Instance().GetSkinConfig(name);
        ASSERT_NE(cfg, nullptr) << name;
        EXPECT_TRUE(cfg->contains("icon")) << name;
        // For the default skin the paths are "players/SkinsA/Player_DefaultSkin" and the same
        // under SkinsB.
        for (const char* folder : {"SkinsA", "SkinsB"})
            EXPECT_NE(engine::Resources::Load(std::string("players/") + folder + "/Player_" + name), nullptr)
                << name;
    }
}

// The body colour tints the skin's cells and previews. Only "#RRGGBB" is a colour; anything else in
// its place is a content error at load and reads as none (shown white), never a failure at use.
TEST_F(SkinTest, ABodyColourIsReadOnlyAsHashAndSixHexDigits) {
    struct Case {
        const char* colors;  // the entry's "colors" value, or null for none
        std::optional<engine::Color> color;
        bool error;
    };
    // A missing "colors" or "body" is no error, but a malformed one is. "#-1ffff" has the right
    // length and would pass a number parser that accepts a sign, so the digits themselves must be
    // checked.
    const Case cases[] = {
        {R"({"body": "#3A3F4B", "trim": "#E0E0E0"})",
         engine::Color(0x3A / 255.f, 0x3F / 255.f, 0x4B / 255.f, 1), false},
        {R"({"body": "#ffffff"})", engine::Color(1), false},
        {nullptr, std::nullopt, false},
        {R"({"trim": "#E0E0E0"})", std::nullopt, false},
        {R"({"body": "#zzzzzz"})", std::nullopt, true},
        {R"({"body": "#-1ffff"})", std::nullopt, true},
        {R"({"body": "#12345"})", std::nullopt, true},
        {R"({"body": "#1234567"})", std::nullopt, true},
        {R"({"body": 12})", std::nullopt, true},
        {R"("#3A3F4B")", std::nullopt, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.colors ? c.colors : "no colors");
        std::filesystem::create_directories(content_ / "config");
        {
            // The enclosing block closes the stream, so the text is on disk before Load reads it.
            std::ofstream out(content_ / "config/SkinList.json");
            out << R"([{"name": "DefaultSkin")" << (c.colors ? std::string(R"(, "colors": )") + c.colors : "")
                << "}]";
        }
        engine::Resources::ClearCache();
        engine::LogCapture log;
        Skins().Load();
        EXPECT_EQ(log.Count(engine::LogLevel::Error, "body colour"), c.error ? 1 : 0);
        const std::optional<engine::Color> color = Skins().GetSkinBodyColor("DefaultSkin");
        // Fatal on a mismatch, because the loop below dereferences both optionals.
        ASSERT_EQ(color.has_value(), c.color.has_value());
        if (color) {
            // Compares red, green, blue and alpha in turn; 0x3A, for example, is 58 / 255, about
            // 0.227.
            for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ((*color)[i], (*c.color)[i]);
        }
    }
    EXPECT_FALSE(Skins().GetSkinBodyColor("NotInTheList"));
}

}  // namespace
