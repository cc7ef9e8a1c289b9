#include <algorithm>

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
    void Prepare() override {
        engine::PlayerPrefs::SetInt(game::prefs::kCurGold, coins_);
        if (!pending_.empty()) engine::PlayerPrefs::SetString(game::prefs::kGetSkin, pending_);
    }
    SkinUI* Shop() {
        Tap(Screen<ui::MainUI>("MainUI")->SkinBtn.get());
        return Screen<SkinUI>("SkinUI");
    }
    int Unlocked() const {
        const auto& m = SkinManager::Instance().unlockMap();
        return static_cast<int>(std::count_if(m.begin(), m.end(), [](const auto& e) { return e.second; }));
    }
    int coins_ = 1000;
    std::string pending_;
};

TEST_F(SkinShop, BuyingForExactlyAThousandUnlocksARandomLockedSkinWithoutWearingIt) {
    SkinUI* shop = Shop();
    ASSERT_NE(shop, nullptr);
    EXPECT_EQ(Impressions("get_coin"), 1);
    EXPECT_EQ(shop->BuyBtn->gameObject().GetComponent<engine::Image>()->spriteName(), shop->ActiveSp);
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

    Script("reward=closed\n");
    Tap(shop->AdsBtn.get());
    ASSERT_TRUE(Pump([&] { return Journal("showRewardAd").size() == 2; }));
    Pump([] { return false; }, 150);
    EXPECT_EQ(PlayerData::Instance().CurGold(), 0);
}

TEST_F(SkinShop, PagesOfSixAndTheWornSkinsCellAndPreview) {
    const auto& list = SkinManager::Instance().SkinList;
    ASSERT_GE(list.size(), 8u);
    SkinManager::Instance().UnlockSkin(list[7]);
    SkinManager::Instance().SetSkin(list[7]);
    engine::Ref<game::PlayerController> player = game::PlayerController::Instance;
    SkinUI* shop = Shop();
    EXPECT_EQ(shop->page(), 1);
    const int pages = static_cast<int>((list.size() + 5) / 6);
    EXPECT_EQ(shop->PageRightBtn->gameObject().activeSelf(), shop->page() < pages - 1);
    EXPECT_TRUE(shop->PageLeftBtn->gameObject().activeSelf());
    ASSERT_EQ(shop->cells().size(), std::min<size_t>(6, list.size() - 6));
    engine::Toggle* worn = shop->cells()[1]->gameObject().GetComponent<engine::Toggle>();
    EXPECT_TRUE(worn->isOn());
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
    EXPECT_EQ(game::PlayerController::Instance.get(), player.get()) << "the level's player keeps the instance";
    EXPECT_EQ(shop->SkinPoint->childCount(), 1);

    Tap(shop->PageLeftBtn.get());
    EXPECT_EQ(shop->page(), 0);
    EXPECT_FALSE(shop->PageLeftBtn->gameObject().activeSelf());
    // Locked cells cannot be switched on; an unlocked one is worn on its press.
    for (auto& c : shop->cells()) {
        auto* t = c->gameObject().GetComponent<engine::Toggle>();
        const bool unlocked = SkinManager::Instance().IsSkinUnlocked(list[static_cast<size_t>(&c - &shop->cells()[0])]);
        EXPECT_EQ(t->interactable(), unlocked);
    }
    Tap(shop->cells()[0].get());
    EXPECT_EQ(SkinManager::Instance().CurSkin(), list[0]);
    Tap(shop->cells()[1].get());
    EXPECT_EQ(SkinManager::Instance().CurSkin(), list[0]) << list[1] << " is locked";
    Frame();
    EXPECT_EQ(shop->SkinPoint->childCount(), 1);

    // Closing respawns the player in the worn skin.
    Tap(shop->CloseBtn.get());
    EXPECT_FALSE(Open("SkinUI"));
    EXPECT_NE(game::LevelController::Instance->player()->name().find(list[0]), std::string::npos);
}

class SkinShopPending : public SkinShop {
  protected:
    void Prepare() override {
        pending_ = "Viper";
        SkinShop::Prepare();
    }
};

TEST_F(SkinShopPending, BuyingKeepsASkinAWinOffered) {
    SkinUI* shop = Shop();
    Tap(shop->BuyBtn.get());
    EXPECT_EQ(PlayerData::Instance().CurGold(), 0);
    EXPECT_EQ(PlayerData::Instance().GetSkin(), "Viper");
}

class SkinReveal : public test::ScreenWorld {};

TEST_F(SkinReveal, AnOfferIsPendingTurnsByDragAndIsClaimedByAdvert) {
    ui::UIManager::Instance().Open("SkinGetUI", {std::string("Ghost"), std::string("offer")});
    auto* reveal = Screen<ui::SkinGetUI>("SkinGetUI");
    ASSERT_NE(reveal, nullptr);
    EXPECT_EQ(PlayerData::Instance().GetSkin(), "Ghost");
    EXPECT_EQ(Impressions("end_skin"), 1);
    Frame();
    // A drag of 100 pixels to the right turns the preview by -50 degrees; the spin stops while pressed.
    auto* spin = reveal->SkinPoint->gameObject().GetComponent<ui::Rotater>();
    spin->Speed = 0;
    const float yaw = reveal->SkinPoint->localEulerAngles().y;
    Drag(reveal->Mask.get(), 100);
    float turned = reveal->SkinPoint->localEulerAngles().y - yaw;
    while (turned > 180) turned -= 360;
    while (turned < -180) turned += 360;
    EXPECT_NEAR(turned, -50, 0.5);
    EXPECT_TRUE(spin->isRotating()) << "released again";

    Tap(reveal->ConfirmBtn.get());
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
    ui::UIManager::Instance().Close("MainUI");
    ui::UIManager::Instance().Open("MainUI");
    EXPECT_TRUE(Screen<ui::MainUI>("MainUI")->GetSkinBtn->gameObject().activeSelf());
}

}  // namespace
