/*
 * Exercises the skin shop and the screen that reveals a skin, checking what the player sees
 * against the coins, unlocks and pending skin kept by the PlayerData and SkinManager singletons.
 * The shop tests seed coins and a pending skin first, open the shop from the main screen, then
 * buy, watch adverts, turn pages or wear skins. The reveal tests open their screen directly and
 * follow an offered skin until it is claimed or declined. Adverts finish later than the tap, so
 * those tests pump until the effect appears.
 */
#include <algorithm>
#include <cmath>
#include <set>

#include "engine/physics/rigidbody.h"
#include "engine/storage/player_prefs.h"
#include "engine/ui/image.h"
#include "engine/ui/toggle.h"
#include "game/level_controller.h"
#include "game/player_controller.h"
#include "game/prefs_keys.h"
#include "game/skin_manager.h"
#include "tests/ui/screens/screen_world.h"
#include "ui/screens/main_ui.h"
#include "ui/screens/skin_get_ui.h"
#include "ui/screens/skin_ui.h"
#include "ui/widgets/rotater.h"

namespace {

using game::PlayerData;
using game::SkinManager;
using ui::SkinUI;

class SkinShop : public test::ScreenWorld {
  protected:
    // Writes the starting state to the preferences; a pending skin is written just when one is
    // set, so by default the key is left alone.
    void Prepare() override {
        EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kCurGold, coins_).ok());
        if (!pending_.empty()) {
            EXPECT_TRUE(engine::PlayerPrefs::SetString(game::prefs::kGetSkin, pending_).ok());
        }
    }
    SkinUI* Shop() {
        Tap(Screen<ui::MainUI>("MainUI")->SkinBtn.get());
        return Screen<SkinUI>("SkinUI");
    }
    // Counts the map entries whose value is true, since an entry can also be present for a locked
    // skin.
    int Unlocked() const {
        const auto& m = SkinManager::Instance().unlockMap();
        return static_cast<int>(std::count_if(m.begin(), m.end(), [](const auto& e) { return e.second; }));
    }
    // Exactly the price of one skin, so a single purchase brings the balance to 0 and a second one
    // has to fail.
    int coins_ = 1000;
    std::string pending_;
};

TEST_F(SkinShop, BuyingForExactlyAThousandUnlocksARandomLockedSkinWithoutWearingIt) {
    SkinUI* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Impressions("get_coin"), 1);
    EXPECT_EQ(shop->BuyBtn->gameObject().GetComponent<engine::Image>()->spriteName(), shop->ActiveSp);
    // The skin bought is picked at random, so the test compares the number unlocked and not a
    // name.
    const int before = Unlocked();
    const std::string worn = SkinManager::Instance().CurSkin();
    Tap(shop->BuyBtn.get());
    EXPECT_EQ(Unlocked(), before + 1);
    EXPECT_EQ(SkinManager::Instance().CurSkin(), worn);
    EXPECT_EQ(PlayerData::Instance().CurGold(), 0);
    EXPECT_EQ(shop->MoneyTxt->text(), "0");
    EXPECT_FALSE(Open("SkinGetUI")) << "the bought reveal closes at once";
    EXPECT_EQ(PlayerData::Instance().GetSkin(), game::prefs::kNoPendingSkin);
    EXPECT_EQ(shop->BuyBtn->gameObject().GetComponent<engine::Image>()->spriteName(), shop->GraySp)
        << "the shop is refreshed when the reveal closes";
    // Without the coins a press does nothing.
    Tap(shop->BuyBtn.get());
    EXPECT_EQ(Unlocked(), before + 1);
    EXPECT_EQ(PlayerData::Instance().CurGold(), 0);
}

TEST_F(SkinShop, CoinsByAdvertMakeThePurchasePossible) {
    // Starts 200 short of the price: the first press must fail, and one advert has to bring 800 up
    // to exactly 1000.
    PlayerData::Instance().SetCurGold(800);
    SkinUI* shop = Shop();
    const int before = Unlocked();
    Tap(shop->BuyBtn.get());
    EXPECT_EQ(Unlocked(), before);
    Tap(shop->AdsBtn.get());
    ASSERT_TRUE(Pump([] { return PlayerData::Instance().CurGold() == 1000; }));
    EXPECT_EQ(shop->MoneyTxt->text(), "1000");
    EXPECT_EQ(Journal("showRewardAd")[0]["args"][0], "get_coin");
    Tap(shop->BuyBtn.get());
    EXPECT_EQ(Unlocked(), before + 1);
    Frame();  // the bought reveal leaves at the end of its frame

    // From here the advert closes without a reward. The journal reaching two entries proves it was
    // requested, which an unchanged balance alone would not.
    Script("reward=closed\n");
    Tap(shop->AdsBtn.get());
    ASSERT_TRUE(Pump([&] { return Journal("showRewardAd").size() == 2; }));
    // A condition that is never true makes Pump run for its whole time, giving a wrongly granted
    // reward the chance to arrive before the balance is checked.
    Pump([] { return false; }, 150);
    EXPECT_EQ(PlayerData::Instance().CurGold(), 0);
}

TEST_F(SkinShop, PagesOfSixAndTheWornSkinsCellAndPreview) {
    const auto& list = SkinManager::Instance().SkinList;
    ASSERT_GE(list.size(), 8u);
    // Index 7 lies on page 7 / 6 = 1 at cell 7 - 6 = 1, both counted from zero, which is why the
    // shop must open on its second page with cells()[1] switched on.
    SkinManager::Instance().UnlockSkin(list[7]);
    SkinManager::Instance().SetSkin(list[7]);
    // Held before the shop builds its preview, so that the later check can tell whether the
    // preview's own player component took over the static instance.
    engine::Ref<game::PlayerController> player = game::PlayerController::Instance;
    SkinUI* shop = Shop();
    EXPECT_EQ(shop->page(), 1);
    // Integer division rounded up: 8 skins give 13 / 6 = 2 pages, so page 1 is the last and the
    // right arrow is hidden; with 13 skins there are 3 pages and it shows.
    const int pages = static_cast<int>((list.size() + 5) / 6);
    EXPECT_EQ(shop->PageRightBtn->gameObject().activeSelf(), shop->page() < pages - 1);
    EXPECT_TRUE(shop->PageLeftBtn->gameObject().activeSelf());
    ASSERT_EQ(shop->cells().size(), std::min<size_t>(6, list.size() - 6));
    engine::Toggle* worn = shop->cells()[1]->gameObject().GetComponent<engine::Toggle>();
    EXPECT_TRUE(worn->isOn());
    // Counts the switched-on cells over the whole page, because the check on the worn cell would
    // not notice a second one that is on as well.
    int on = 0;
    for (auto& c : shop->cells()) on += c->gameObject().GetComponent<engine::Toggle>()->isOn() ? 1 : 0;
    EXPECT_EQ(on, 1);
    // The preview comes to life a frame later, stripped of what would make it a second player.
    ASSERT_NE(shop->preview(), nullptr);
    Frame();
    Frame();
    ASSERT_NE(shop->preview(), nullptr);
    EXPECT_TRUE(shop->preview()->activeInHierarchy());
    EXPECT_EQ(shop->preview()->GetComponent<game::PlayerController>(), nullptr);
    EXPECT_EQ(shop->preview()->GetComponent<engine::Rigidbody>(), nullptr);
    EXPECT_EQ(game::PlayerController::Instance.get(), player.get())
        << "the level's player keeps the instance";
    EXPECT_EQ(shop->SkinPoint->childCount(), 1);

    Tap(shop->PageLeftBtn.get());
    EXPECT_EQ(shop->page(), 0);
    EXPECT_FALSE(shop->PageLeftBtn->gameObject().activeSelf());
    // Locked cells cannot be switched on; an unlocked one is worn on its press.
    for (auto& c : shop->cells()) {
        auto* t = c->gameObject().GetComponent<engine::Toggle>();
        // The cell's index is its distance from the first element. It matches the index in the
        // skin list because the shop is now on page 0; on a later page six per page would have to
        // be added.
        const bool unlocked =
            SkinManager::Instance().IsSkinUnlocked(list[static_cast<size_t>(&c - &shop->cells()[0])]);
        EXPECT_EQ(t->interactable(), unlocked);
        engine::Transform* lock = c->Find(SkinUI::kLockedChild);
        ASSERT_TRUE(lock);
        EXPECT_EQ(lock->gameObject().activeSelf(), !unlocked) << "a padlock on locked cells only";
    }
    // Locked cells show their own skins' colours, not one grey for all.
    std::set<std::string> faces;
    for (size_t i = 0; i < shop->cells().size(); ++i) {
        if (SkinManager::Instance().IsSkinUnlocked(list[i])) continue;
        auto* icon = shop->cells()[i]->Find("icon")->gameObject().GetComponent<engine::Image>();
        const engine::Color c = icon->color();
        // Each colour becomes a text key of whole 0 to 255 channels, so the set counts distinct
        // colours. The check after the loop needs at least two locked skins on this page.
        faces.insert(std::to_string(int(c.r * 255)) + "," + std::to_string(int(c.g * 255)) + "," +
                     std::to_string(int(c.b * 255)));
    }
    EXPECT_GT(faces.size(), 1u);
    // Relies on the first skin being unlocked and the second locked: the first press changes the
    // worn skin, and the second must leave it as it is.
    Tap(shop->cells()[0].get());
    EXPECT_EQ(SkinManager::Instance().CurSkin(), list[0]);
    Tap(shop->cells()[1].get());
    EXPECT_EQ(SkinManager::Instance().CurSkin(), list[0]) << list[1] << " is locked";
    // Wearing another skin replaces the preview; after a frame a single child must remain, so the
    // former model may not linger beside the new one.
    Frame();
    EXPECT_EQ(shop->SkinPoint->childCount(), 1);

    // Closing respawns the player in the worn skin.
    Tap(shop->CloseBtn.get());
    EXPECT_FALSE(Open("SkinUI"));
    EXPECT_NE(game::LevelController::Instance->player()->name().find(list[0]), std::string::npos);
}

// The worn skin's preview is built when its cell turns on; a refresh or a page turn that leaves the
// cell as it was keeps the model.
TEST_F(SkinShop, RefreshingOrTurningThePageKeepsTheWornSkinsPreview) {
    SkinUI* shop = Shop();
    // The worn skin has to be on the first page, so that the page turn below takes its cell out of
    // view.
    ASSERT_EQ(shop->page(), 0);
    Frame();
    // The Ref turns false when its object is destroyed. Comparing addresses alone could miss a
    // model that was destroyed and rebuilt in the same memory.
    engine::Ref<engine::GameObject> preview(shop->preview());
    ASSERT_TRUE(preview);
    ui::UIManager::Instance().Refresh("SkinUI");
    Frame();
    EXPECT_EQ(shop->preview(), preview.get());
    ASSERT_TRUE(shop->PageRightBtn->gameObject().activeSelf());
    Tap(shop->PageRightBtn.get());
    Frame();
    EXPECT_EQ(shop->page(), 1);
    EXPECT_EQ(shop->preview(), preview.get());
    EXPECT_TRUE(preview) << "the model was not destroyed";
    EXPECT_EQ(shop->SkinPoint->childCount(), 1);
}

TEST_F(SkinShop, OnePageDotAPage) {
    // A reference to the manager's own list, so the edits below reach the shop at its next
    // refresh; the copy after it keeps the contents to put back.
    std::vector<std::string>& list = SkinManager::Instance().SkinList;
    const std::vector<std::string> shipped = list;
    SkinUI* shop = Shop();
    // The counts sit on and around the page limits: 6 skins need 1 dot and 7 need 2, 12 need 2 and
    // 13 need 3, while 25 need 5.
    for (size_t n : {size_t(3), size_t(6), size_t(7), size_t(12), size_t(13), size_t(25)}) {
        SCOPED_TRACE(n);
        list.clear();
        // Builds any number of names from the shipped ones. The suffix is how many times the list
        // has been used up, so the first pass ends in 0 and the second in 1, and a repeated name
        // stays distinct.
        for (size_t i = 0; i < n; ++i)
            list.push_back(shipped[i % shipped.size()] + std::to_string(i / shipped.size()));
        ui::UIManager::Instance().Refresh("SkinUI");
        const size_t pages = (n + 5) / 6;
        // Stops the test before the last loop could index past the dots that exist.
        ASSERT_GE(shop->PageSpots.size(), pages);
        size_t shown = 0;
        for (auto& dot : shop->PageSpots) shown += dot->gameObject().activeSelf() ? 1 : 0;
        EXPECT_EQ(shown, pages);
        EXPECT_TRUE(shop->PageSpots[0]->gameObject().GetComponent<engine::Toggle>()->isOn());
        for (size_t i = 0; i < pages; ++i)
            EXPECT_EQ(shop->PageSpots[i]->parent(), shop->PageSpots[0]->parent())
                << "dot " << i << " in the row";
    }
    // The list belongs to the SkinManager instance and not to the test, so its contents are put
    // back.
    list = shipped;
}

class SkinShopPending : public SkinShop {
  protected:
    // The name must be set before the base method runs, because that is where it is written to the
    // preferences.
    void Prepare() override {
        pending_ = "Viper";
        SkinShop::Prepare();
    }
};

// The bought skin passes through the same pending slot that holds a won one, so the purchase must
// leave Viper there and not clear it to the no-skin value.
TEST_F(SkinShopPending, BuyingKeepsASkinAWinOffered) {
    SkinUI* shop = Shop();
    Tap(shop->BuyBtn.get());
    EXPECT_EQ(PlayerData::Instance().CurGold(), 0);
    EXPECT_EQ(PlayerData::Instance().GetSkin(), "Viper");
}

class SkinReveal : public test::ScreenWorld {};

TEST_F(SkinReveal, AnOfferIsPendingTurnsByDragAndIsClaimedByAdvert) {
    // The arguments are the skin's name and the kind of reveal. Opening is enough to make the
    // offer pending, before any button is pressed.
    ui::UIManager::Instance().Open("SkinGetUI", {std::string("Ghost"), std::string("offer")});
    auto* reveal = Screen<ui::SkinGetUI>("SkinGetUI");
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(PlayerData::Instance().GetSkin(), "Ghost");
    EXPECT_EQ(Impressions("end_skin"), 1);
    Frame();
    // The template's spin: a press stops it, a drag of 100 pixels to the right then turns the preview
    // by -50 degrees, and the release lets it spin on.
    auto* spin = reveal->SkinPoint->gameObject().GetComponent<ui::Rotater>();
    ASSERT_NE(spin, nullptr);
    ASSERT_GT(std::abs(spin->Speed), 1.0f) << "the reveal's preview spins";
    auto yaw = [&] { return reveal->SkinPoint->localEulerAngles().y; };
    // Brings a difference of two angles into -180 to 180, since the yaw may jump at a full turn:
    // from 350 to 10 the plain difference is -340, which becomes 20.
    auto wrap = [](float a) {
        while (a > 180) a -= 360;
        while (a < -180) a += 360;
        return a;
    };
    EXPECT_TRUE(spin->isRotating());
    float before = yaw();
    Frame(0.1);
    EXPECT_GT(std::abs(wrap(yaw() - before)), 0.05f) << "spinning before the press";
    using K = engine::EventSystem::PointerInput::Kind;
    // The press, moves and release are sent one by one rather than with Tap, so that the spin can
    // be inspected while the pointer is held down.
    const engine::vec2 at = Centre(reveal->Mask.get());
    ui_->HandlePointer({K::Down, 0, at});
    EXPECT_FALSE(spin->isRotating());
    before = yaw();
    Frame(0.1);
    Frame(0.1);
    EXPECT_NEAR(wrap(yaw() - before), 0, 1e-3) << "held still while pressed";
    // Ten moves of 10 pixels add up to 100, at half a degree per pixel. No frame runs between
    // them, so the whole turn comes from the drag and none from the spin.
    for (int i = 1; i <= 10; ++i) ui_->HandlePointer({K::Move, 0, at + engine::vec2(10.0f * i, 0)});
    EXPECT_NEAR(wrap(yaw() - before), -50, 0.5);
    ui_->HandlePointer({K::Up, 0, at + engine::vec2(100, 0)});
    EXPECT_TRUE(spin->isRotating()) << "released again";
    before = yaw();
    Frame(0.1);
    EXPECT_GT(std::abs(wrap(yaw() - before)), 0.05f) << "spinning on after the release";

    Tap(reveal->ConfirmBtn.get());
    // The advert has to finish before the skin is granted, and the reveal closing is the sign that
    // the claim went through.
    ASSERT_TRUE(Pump([] { return !ui::UIManager::Instance().IsUIOpened("SkinGetUI"); }));
    EXPECT_TRUE(SkinManager::Instance().IsSkinUnlocked("Ghost"));
    EXPECT_NE(SkinManager::Instance().CurSkin(), "Ghost") << "claimed, not worn";
    EXPECT_EQ(PlayerData::Instance().GetSkin(), game::prefs::kNoPendingSkin);
}

TEST_F(SkinReveal, ClosingAnOfferKeepsItPendingForTheMainScreen) {
    ui::UIManager::Instance().Open("SkinGetUI", {std::string("Ghost"), std::string("offer")});
    Tap(Screen<ui::SkinGetUI>("SkinGetUI")->CloseBtn.get());
    EXPECT_FALSE(Open("SkinGetUI"));
    EXPECT_EQ(PlayerData::Instance().GetSkin(), "Ghost");
    EXPECT_FALSE(SkinManager::Instance().IsSkinUnlocked("Ghost"));
    // The main screen is closed and opened again so that the button is judged on a fresh opening,
    // with the offer already pending.
    ui::UIManager::Instance().Close("MainUI");
    ui::UIManager::Instance().Open("MainUI");
    EXPECT_TRUE(Screen<ui::MainUI>("MainUI")->GetSkinBtn->gameObject().activeSelf());
}

}  // namespace
