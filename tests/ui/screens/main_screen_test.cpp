/*
 * Drives the main screen inside the running scene and checks what a player would see and what is
 * stored after each tap. The fixtures write stored values before the scene loads. Tests then
 * change coins or level through PlayerData and refresh or reopen the screen, which brings its
 * captions, icons and buttons up to date. Paying with coins takes effect within the tap, while
 * adverts answer later from the SDK's thread, so those tests pump frames before they look. The SDK
 * journal shows which events and adverts were really requested.
 */
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/agent_manager.h"
#include "game/level_controller.h"
#include "game/level_img_num.h"
#include "game/player_controller.h"
#include "game/prefs_keys.h"
#include "game/scene_prop_item.h"
#include "game/skin_manager.h"
#include "tests/support/temp_folder.h"
#include "tests/ui/screens/screen_world.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/main_ui.h"

namespace {

using game::AgentManager;
using game::PlayerData;
using ui::MainUI;

// The upgrade costs of the shipped configuration.
int Cost(int agentLevel) {
    // The entry is dereferenced without a check, so pass only a level that the configuration lists
    // with a cost.
    return (*AgentManager::Instance().GetConfig(agentLevel))["cost"].get<int>();
}

// Derived fixtures steer the start through level_ and pending_, which Prepare reads, so they must
// be set before this class's Prepare runs.
class MainScreen : public test::ScreenWorld {
  protected:
    // Runs after the world exists but before the scene loads, so the scene starts from these
    // values. Character level 2 is one below the level that unlocks the shipped gun, so a single
    // upgrade shows the unlock.
    void Prepare() override {
        EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurLevel, level_).ok());
        EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurAgentLevel, 2).ok());
        if (!pending_.empty()) {
            EXPECT_TRUE(engine::PlayerPrefs::SetString(game::prefs::kGetSkin, pending_).ok());
        }
    }
    // Looked up afresh on each call; a test that closes and reopens the screen calls this again
    // instead of keeping the old pointer.
    MainUI* Main() { return Screen<MainUI>("MainUI"); }
    // Button impressions travel through onEvent too, but they carry "ad_button_show" first and the
    // position third, so an impression for arm_up is not counted as an upgrade.
    int UpgradeEvents() const {
        int n = 0;
        for (const auto& j : Journal("onEvent"))
            if (j["args"][0] == "arm_up") ++n;
        return n;
    }
    // The upgrade button is hidden on levels 1 and 2, so the upgrade tests need at least level 3.
    int level_ = 3;
    // Empty means that no skin waits to be claimed, and the key is then left unwritten.
    std::string pending_;
};

// The level's weapon points, first ones only: they always take the best unlocked weapon.
std::vector<game::WeaponType> FirstPointWeapons() {
    std::vector<game::WeaponType> out;
    for (game::ScenePropItem* p : engine::FindObjectsOfType<game::ScenePropItem>())
        if (p->IsFirst) out.push_back(p->Type);
    return out;
}

TEST_F(MainScreen, UpgradeWithExactlyTheCostPaysCoinsRaisesTheLevelAndLogsOneEvent) {
    PlayerData::Instance().SetCurGold(Cost(2));
    // The screen opened with no coins, so it has to be redrawn before its caption shows the price.
    ui::UIManager::Instance().Refresh("MainUI");
    MainUI* main = Main();
    EXPECT_EQ(main->AgentCost->text(), std::to_string(Cost(2)));
    ASSERT_FALSE(AgentManager::Instance().IsGunUnlocked()) << "the shipped gun comes with character level 3";
    // Taken before the tap to show that the level has such points. Afterwards only the count
    // matters, because each of them must hold the gun, whatever order the search returns.
    const std::vector<game::WeaponType> before = FirstPointWeapons();
    ASSERT_FALSE(before.empty()) << "the level has a first weapon point";
    Tap(main->AgentUpgradeBtn.get());
    EXPECT_EQ(PlayerData::Instance().CurGold(), 0);
    EXPECT_EQ(AgentManager::Instance().CurAgentLevel(), 3);
    EXPECT_EQ(main->MoneyTxt->text(), "0");
    ASSERT_TRUE(ui::GameUI::Instance);
    EXPECT_EQ(ui::GameUI::Instance->MoneyTxt->text(), "0") << "the in-level counter follows";
    EXPECT_EQ(FirstPointWeapons(), std::vector<game::WeaponType>(before.size(), game::WeaponType::Gun))
        << "the weapon points choose again with the gun unlocked";
    EXPECT_EQ(main->AgentLevel->text(), "Lv.3/8");
    // The condition is never true, so this simply runs frames for 60 ms of real time. A late
    // second event or an unwanted advert would then be in the journal before the counts are read.
    Pump([] { return false; }, 60);
    EXPECT_EQ(UpgradeEvents(), 1);
    EXPECT_TRUE(Journal("showRewardAd").empty());
    // The coins now fall short: the button turns to the advert and reports its impression, as it did
    // at the opening with no coins.
    EXPECT_EQ(main->AgentCost->text(), "Free");
    EXPECT_EQ(Impressions("arm_up"), 2);
}

TEST_F(MainScreen, OneCoinShortUpgradesThroughARewardedAdvertWithoutAnEvent) {
    // One coin below the price is the nearest value that must take the advert branch; the test
    // above covers the exact price.
    PlayerData::Instance().SetCurGold(Cost(2) - 1);
    ui::UIManager::Instance().Refresh("MainUI");
    MainUI* main = Main();
    EXPECT_EQ(main->AgentCost->text(), "Free");
    Tap(main->AgentUpgradeBtn.get());
    // The reward comes back on the SDK's thread, so the level rises some frames after the tap and
    // not within it.
    ASSERT_TRUE(Pump([] { return AgentManager::Instance().CurAgentLevel() == 3; }));
    EXPECT_EQ(PlayerData::Instance().CurGold(), Cost(2) - 1);
    Pump([] { return false; }, 60);
    EXPECT_EQ(UpgradeEvents(), 0);
    EXPECT_EQ(Journal("showRewardAd")[0]["args"][0], "RV_Get_Revive");

    // With no advert ready the press does nothing.
    Script("reward.ready=false\n");
    Tap(main->AgentUpgradeBtn.get());
    // Five times the scripted 20 ms answer delay, so a wrongly started advert would have had time
    // to raise the level.
    Pump([] { return false; }, 100);
    EXPECT_EQ(AgentManager::Instance().CurAgentLevel(), 3);
    // The single entry is the advert from the first tap; the second tap added none.
    EXPECT_EQ(Journal("showRewardAd").size(), 1u);
}

TEST_F(MainScreen, FirstTouchStartsPlayAndClosesTheScreen) {
    ASSERT_TRUE(game::LevelController::Instance);
    // Calls the closing routine directly, so this covers its effects and not the routing of the
    // touch.
    Main()->CloseMain();
    EXPECT_TRUE(game::LevelController::Instance->IsGameStart);
    EXPECT_FALSE(Open("MainUI"));
}

class MainScreenPending : public MainScreen {
  protected:
    void Prepare() override {
        // Must come before the base call, which reads pending_ to decide whether to store a skin.
        pending_ = "Ninja";
        MainScreen::Prepare();
    }
};

TEST_F(MainScreenPending, ClaimingThePendingSkinWearsItAndRespawnsThePlayer) {
    MainUI* main = Main();
    ASSERT_TRUE(main->GetSkinBtn->gameObject().activeSelf());
    EXPECT_EQ(Impressions("main_get_skin"), 1);
    // Remembered before the tap, because a successful claim gives the level a different player
    // object.
    engine::Ref<engine::GameObject> oldPlayer = game::LevelController::Instance->player();
    Tap(main->GetSkinBtn.get());
    // The pending entry is reset only after the advert answers. Once it is, the unlock, the worn
    // skin and the new player are expected without further waiting.
    ASSERT_TRUE(Pump([] { return PlayerData::Instance().GetSkin() == game::prefs::kNoPendingSkin; }));
    EXPECT_TRUE(game::SkinManager::Instance().IsSkinUnlocked("Ninja"));
    EXPECT_EQ(game::SkinManager::Instance().CurSkin(), "Ninja");
    EXPECT_FALSE(main->GetSkinBtn->gameObject().activeSelf());
    EXPECT_NE(game::LevelController::Instance->player(), oldPlayer.get());
    EXPECT_EQ(game::LevelController::Instance->player()->name().find("Ninja") != std::string::npos, true);
}

TEST_F(MainScreenPending, AFailedClaimKeepsTheSkinPending) {
    Script("reward=closed\n");
    Tap(Main()->GetSkinBtn.get());
    // Waits first for the advert to be requested and then 150 ms for its answer. Checking straight
    // after the tap would pass without the failed answer ever being handled.
    ASSERT_TRUE(Pump([&] { return !Journal("showRewardAd").empty(); }));
    Pump([] { return false; }, 150);
    EXPECT_EQ(PlayerData::Instance().GetSkin(), "Ninja");
    EXPECT_TRUE(Main()->GetSkinBtn->gameObject().activeSelf());
    EXPECT_FALSE(game::SkinManager::Instance().IsSkinUnlocked("Ninja"));
}

// Both sides of the price are tried on the same open screen, so the second case also shows that a
// refresh takes back the green face and the coin icon of the first.
TEST_F(MainScreen, TheUpgradeFacesFollowTheCoins) {
    struct Case {
        int coins;
        const char* sprite;
        bool coinIcon, playIcon;
        std::string caption;
    } cases[] = {
        {Cost(2), "pill_green", true, false, std::to_string(Cost(2))},
        {Cost(2) - 1, "pill_orange", false, true, "Free"},
    };
    MainUI* main = Main();
    // The two icons are siblings of the cost text, so they are found through its parent.
    engine::Transform* row = main->AgentCost->transform().parent();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        PlayerData::Instance().SetCurGold(c.coins);
        ui::UIManager::Instance().Refresh("MainUI");
        EXPECT_EQ(main->AgentUpgradeBtn->gameObject().GetComponent<engine::Image>()->spriteName(), c.sprite);
        EXPECT_EQ(row->Find(MainUI::kCoinIconChild)->gameObject().activeSelf(), c.coinIcon);
        EXPECT_EQ(row->Find(MainUI::kPlayIconChild)->gameObject().activeSelf(), c.playIcon);
        EXPECT_EQ(main->AgentCost->text(), c.caption);
    }
    // The next weapon's unlock level is a caption on a node with no other graphic, so it is drawn.
    engine::Text* caption = main->NextUnlockLevel->gameObject().GetComponentInChildren<engine::Text>();
    ASSERT_NE(caption, nullptr);
    EXPECT_NE(&caption->gameObject(), &main->NextUnlockLevel->gameObject());
    // The character is at level 2, and the shipped gun comes at level 3.
    EXPECT_EQ(caption->text(), "Lv.3");
}

// A configuration of three character levels with costs for the first two only.
class MainScreenMax : public MainScreen {
  protected:
    // The order matters: the file is written, the cache emptied and the roots changed before the
    // scene loads, so the start-up sees the small configuration.
    void Prepare() override {
        std::filesystem::create_directories(config_ / "config");
        std::ofstream(config_ / "config" / "AgentConfig.json")
            << R"({"MaxLevel": 3, "UnlockLevels": [1, 9, 12],
                   "Levels": [{"level": 1, "cost": 100}, {"level": 2, "cost": 150}]})";
        // Drops resources loaded earlier, which could otherwise be served in place of the new
        // file.
        engine::Resources::ClearCache();
        // The temporary folder stands first so that its AgentConfig.json is found ahead of the
        // shipped one; the rest of the content still comes from the usual folders.
        engine::Resources::SetRoots({config_.path(), std::filesystem::path(SHADOWSTEP_SOURCE_DIR) / "content",
                                     std::filesystem::path(SHADOWSTEP_BUILD_DIR) / "content"});
        MainScreen::Prepare();
        EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurGold, 1000).ok());
    }
    // A member, so the folder outlives the world, which TearDown destroys before the fixture
    // itself goes.
    test::TempFolder config_;
};

TEST_F(MainScreenMax, PastTheLastCostedLevelTheButtonShowsMaxAndBuysNothing) {
    MainUI* main = Main();
    ASSERT_EQ(AgentManager::Instance().MaxAgentLevel, 3);
    EXPECT_EQ(main->AgentCost->text(), "150");
    Tap(main->AgentUpgradeBtn.get());
    EXPECT_EQ(AgentManager::Instance().CurAgentLevel(), 3);
    // The start balance of 1000 less the 150 that level 2 costs.
    EXPECT_EQ(PlayerData::Instance().CurGold(), 850);
    EXPECT_EQ(main->AgentLevel->text(), "Lv.3/3");
    EXPECT_EQ(main->AgentCost->text(), "MAX");
    engine::Transform* row = main->AgentCost->transform().parent();
    EXPECT_FALSE(row->Find(MainUI::kCoinIconChild)->gameObject().activeSelf());
    EXPECT_FALSE(row->Find(MainUI::kPlayIconChild)->gameObject().activeSelf());
    // Coins are plentiful here, so only the missing cost entry can stop this second purchase;
    // neither payment nor an advert may follow.
    Tap(main->AgentUpgradeBtn.get());
    Pump([] { return false; }, 60);
    EXPECT_EQ(AgentManager::Instance().CurAgentLevel(), 3);
    EXPECT_EQ(PlayerData::Instance().CurGold(), 850);
    EXPECT_TRUE(Journal("showRewardAd").empty());
}

// Level pips and the upgrade button by level: one world per level, the screen opened afresh.
class MainScreenLevels : public MainScreen {};

TEST_F(MainScreenLevels, PipsAndUpgradeButtonFollowTheLevel) {
    struct Case {
        int level, done;
        bool upgrade;
    };
    // The pips count finished levels within a block of ten, (level - 1) % 10: level 10 gives 9,
    // level 11 starts again at 0 and level 20 gives 9. The upgrade button appears from level 3 on.
    for (Case c : {Case{1, 0, false}, Case{2, 1, false}, Case{3, 2, true}, Case{10, 9, true},
                   Case{11, 0, true}, Case{20, 9, true}}) {
        // Closed and opened again so that the pips and the button are set up for the new level.
        ui::UIManager::Instance().Close("MainUI");
        PlayerData::Instance().SetCurLevel(c.level);
        ui::UIManager::Instance().Open("MainUI");
        MainUI* main = Main();
        int done = 0;
        for (int i = 0; i < 10; ++i) {
            // Pip parts are addressed by child index: child 0 is the finished mark and child 3 the
            // extra mark on the fifth and tenth pips. Reordering a pip's children breaks these
            // checks.
            engine::Transform* pip = main->LevelRate->GetChild(i);
            if (pip->GetChild(0)->gameObject().activeSelf()) ++done;
            EXPECT_EQ(pip->GetChild(3)->gameObject().activeSelf(), i == 4 || i == 9) << c.level;
        }
        EXPECT_EQ(done, c.done) << c.level;
        EXPECT_EQ(main->AgentUpgradeBtn->gameObject().activeSelf(), c.upgrade) << c.level;
        Frame();
    }
}

// The title's word and number, as drawn, sit evenly about the title's middle however many digits.
TEST_F(MainScreenLevels, TheLevelTitleIsCentredWithItsNumber) {
    // One, two and three digits, so a layout that is centred for just one width fails.
    for (int level : {1, 10, 123}) {
        ui::UIManager::Instance().Close("MainUI");
        PlayerData::Instance().SetCurLevel(level);
        ui::UIManager::Instance().Open("MainUI");
        MainUI* main = Main();
        auto* title = dynamic_cast<engine::RectTransform*>(main->Level->transform().parent());
        ASSERT_NE(title, nullptr);
        engine::Transform* wordNode = title->Find(MainUI::kLevelWordChild);
        ASSERT_NE(wordNode, nullptr);
        auto* word = dynamic_cast<engine::RectTransform*>(wordNode);
        auto* wordText = wordNode->gameObject().GetComponent<engine::Text>();
        engine::RectTransform* digits = main->Level->NumRoot.get();
        ASSERT_TRUE(word && wordText && digits);
        ASSERT_GT(wordText->preferredWidth(), 0.f);

        // Corner 0 is the bottom left and corner 2 the top right. The word ends at its rectangle's
        // right edge, so its drawn left edge is that edge less the text width: an edge at 500 and
        // a width of 200 give 300.
        const float wordLeft = word->GetWorldCorners()[2].x - wordText->preferredWidth();
        const float digitsLeft = digits->GetWorldCorners()[0].x;
        const float digitsRight = digits->GetWorldCorners()[2].x;
        const float middle = (title->GetWorldCorners()[0].x + title->GetWorldCorners()[2].x) * 0.5f;
        // Word and number are measured as one block: from 300 to 700 the middle is 500, which must
        // lie within one unit of the title's own middle.
        EXPECT_NEAR((wordLeft + digitsRight) * 0.5f, middle, 1.f) << level;
        EXPECT_GT(digitsLeft, word->GetWorldCorners()[2].x) << level << ": the number overlaps the word";
        // An empty number would have no width and could still pass the centring check.
        EXPECT_GT(digitsRight - digitsLeft, 0.f) << level;
        Frame();
    }
}

}  // namespace
