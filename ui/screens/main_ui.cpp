/*
 * Runs the screen shown before play: counts, level title, progress pips, the skin offer and the
 * character upgrade. OnOpen does the full setup, and OnRefresh repeats the counts and the upgrade
 * button. setAgent works out that button from the stored data, and the click handler works out the
 * cost again before it takes gold or plays an advert. Advert results return through AdCallback for
 * the upgrade and AdsCallback for the skin. Leaving the screen starts the level first and then
 * closes the screen.
 */
#include "ui/screens/main_ui.h"

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/agent_manager.h"
#include "game/cam_anim.h"
#include "game/device_language.h"
#include "game/level_controller.h"
#include "game/level_img_num.h"
#include "game/player_data.h"
#include "game/prefs_keys.h"
#include "game/screen_names.h"
#include "game/skin_manager.h"
#include "sdk/ads_utils.h"
#include "sdk/nbg_sdk_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/screen_nodes.h"
#include "ui/screens/screen_texts.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/click_listener.h"

namespace ui {

using engine::Log;
using game::AgentManager;
using game::PlayerData;

namespace {
constexpr const char* kScreen = "MainUI";
// The progress row stands for ten levels and then begins again.
constexpr int kPips = 10;
// This and the next constant are child positions inside one pip, so the order of a pip's children
// in the template matters.
constexpr int kDoneMark = 0;
constexpr int kSpecialMark = 3;

game::LevelController* RunningLevel(const char* step) {
    game::LevelController* l = game::LevelController::Instance.get();
    if (!l) Log::Error("MainUI.", step, ": no level is running");
    return l;
}
}  // namespace

engine::Ref<MainUI> MainUI::Instance;

void MainUI::Awake() {
    Instance = this;
}

void MainUI::OnDestroy() {
    // Clears the pointer only if it is still this screen, so a newer one is not lost.
    if (Instance == this) Instance.reset();
}

void MainUI::OnOpen(const ScreenArgs& param) {
    UIBase::OnOpen(param);
    // Wraps a member function as a click callback. It keeps a Ref and tests it on each click, so a
    // click that comes after the screen is gone does nothing.
    auto bind = [this](engine::Ref<engine::Transform>& node,
                       void (MainUI::*fn)(engine::Transform*, const std::any&)) {
        engine::Ref<MainUI> self(this);
        ClickListener::AddCallBack(node.get(), [self, fn](engine::Transform* t, const std::any& p) {
            if (MainUI* s = self.get()) (s->*fn)(t, p);
        });
    };
    bind(SettingBtn, &MainUI::onSettingBtnClicked);
    bind(SkinBtn, &MainUI::onSkinBtnClicked);
    bind(GetSkinBtn, &MainUI::onGetSkinBtnClicked);
    showCounts();

    const std::string pending = PlayerData::Instance().GetSkin();
    // The stored skin is either a name waiting to be claimed or the marker for none; the button is
    // shown for the first and hidden for the second.
    if (pending != game::prefs::kNoPendingSkin) {
        nodes::SetActive(GetSkinBtn, true, kScreen);
        if (auto* sdk = nodes::Sdk(kScreen)) sdk->LogRewardAdBtnShow(texts::kPendingSkinPos);
        if (engine::Transform* btn = GetSkinBtn.get()) {
            engine::Transform* icon = btn->Find(texts::kIconField);
            nodes::SetSprite(icon ? icon->gameObject().GetComponent<engine::Image>() : nullptr,
                             nodes::SkinIconSprite(pending), kScreen);
            // The swatch is optional: a button without one shows just the icon.
            if (engine::Transform* swatch = btn->Find("Swatch"))
                if (auto* img = swatch->gameObject().GetComponent<engine::Image>())
                    img->SetColor(nodes::SkinBodyColor(pending));
        }
    } else {
        nodes::SetActive(GetSkinBtn, false, kScreen);
    }
    levelPips();
    SetLevelRate(PlayerData::Instance().CurLevel());
    nodes::SetActive(OurGames, false, kScreen);
    nodes::SetActive(noti, false, kScreen);
    setAgent();
}

void MainUI::OnRefresh() {
    UIBase::OnRefresh();
    showCounts();
    setAgent();
}

void MainUI::showCounts() {
    nodes::SetText(MoneyTxt, std::to_string(PlayerData::Instance().CurGold()), kScreen);
    nodes::SetText(GemTxt, std::to_string(PlayerData::Instance().CurGem()), kScreen);
    if (game::LevelImgNum* level = Level.get()) {
        level->SetLevelNum(PlayerData::Instance().CurLevel());
        // Comes after SetLevelNum, because centring measures the row of digits and that has to be
        // the current number.
        centreLevelTitle(*level);
    } else {
        Log::Error("MainUI: the level number is not set");
    }
}

// Moves the word and the number together so that the visible pair is centred on the title.
// Example: the word's ink runs from -130 to -10 and the digits from 0 to 60, so the middle is
// (-130 + 60) / 2 = -35. Both move by 35, and the pair then spans -95 to 95. A repeated call finds
// the middle at 0 and moves nothing, so refreshes do not make the title drift.
void MainUI::centreLevelTitle(game::LevelImgNum& level) {
    auto* number = dynamic_cast<engine::RectTransform*>(&level.transform());
    engine::RectTransform* digits = level.NumRoot.get();
    engine::Transform* title = level.transform().parent();
    engine::Transform* wordNode = title ? title->Find(kLevelWordChild) : nullptr;
    auto* word = wordNode ? dynamic_cast<engine::RectTransform*>(wordNode) : nullptr;
    auto* wordText = wordNode ? wordNode->gameObject().GetComponent<engine::Text>() : nullptr;
    if (!number || !digits || !word || !wordText) {
        Log::Error("MainUI: the level title needs a ", kLevelWordChild, " text beside its number");
        return;
    }
    // The word is right-aligned in its box and the digits start at the number's left edge: the pair
    // is centred when the inked word and the digit row together sit evenly about the title's middle.
    const float wordRight = word->anchoredPosition().x + word->rect().max().x;
    // A text that would need more room than its box is counted as the width of the box.
    const float wordWidth = std::min(wordText->preferredWidth(), word->rect().width);
    const float digitsLeft = number->anchoredPosition().x + number->rect().x;
    const float digitsWidth = digits->rect().width;
    const float middle = ((wordRight - wordWidth) + (digitsLeft + digitsWidth)) * 0.5f;
    for (engine::RectTransform* part : {word, number})
        part->SetAnchoredPosition(part->anchoredPosition() - engine::vec2{middle, 0});
}

void MainUI::levelPips() {
    engine::Transform* rate = LevelRate.get();
    if (!rate) {
        Log::Error("MainUI: LevelRate is not set");
        return;
    }
    const int k = PlayerData::Instance().CurLevel() % kPips;
    // Counts the levels already passed in the current ten. Level 13 gives 3 and marks 2 pips;
    // level 20 gives 0, which stands for the tenth, and marks 9; level 1 marks none.
    const int done = k == 0 ? kPips - 1 : k - 1;
    for (int i = 0; i < done && i < rate->childCount(); ++i) {
        engine::Transform* pip = rate->GetChild(i);
        if (pip && pip->childCount() > kDoneMark) pip->GetChild(kDoneMark)->gameObject().SetActive(true);
    }
}

void MainUI::SetLevelRate(int) {
    engine::Transform* rate = LevelRate.get();
    if (!rate) return;
    // Indexes count from 0, so these are the fifth and tenth pips, which carry the special mark.
    for (int i : {4, 9}) {
        if (i >= rate->childCount()) {
            Log::Error("MainUI: LevelRate has ", rate->childCount(), " pips, ", kPips, " needed");
            return;
        }
        engine::Transform* pip = rate->GetChild(i);
        if (pip->childCount() > kSpecialMark) pip->GetChild(kSpecialMark)->gameObject().SetActive(true);
    }
}

// Gives the price of the next upgrade from the current level's config. It returns no value both
// when there is no config and when the cost is not a whole number; only the second is logged.
// costText is written only on success.
std::optional<int> MainUI::upgradeCost(std::string* costText) {
    const engine::Json* config = AgentManager::Instance().GetConfig(AgentManager::Instance().CurAgentLevel());
    if (!config || !config->is_object()) return std::nullopt;
    auto it = config->find("cost");
    if (it == config->end() || !it->is_number_integer()) {
        Log::Error("MainUI: the character level ", AgentManager::Instance().CurAgentLevel(),
                   " has no whole cost");
        return std::nullopt;
    }
    if (costText) *costText = it->dump();
    return it->get<int>();
}

void MainUI::setAgent() {
    AgentManager& agents = AgentManager::Instance();
    PlayerData& data = PlayerData::Instance();
    // The upgrade is offered from level 3 on, and no longer once the rifle, the last of the three
    // weapons, is unlocked.
    if (data.CurLevel() < 3 || agents.IsRifleUnlocked()) {
        nodes::SetActive(AgentUpgradeBtn, false, kScreen);
        return;
    }
    std::string costText;
    const std::optional<int> cost = upgradeCost(&costText);
    nodes::SetText(AgentLevel,
                   texts::kAgentLevelPrefix + std::to_string(agents.CurAgentLevel()) +
                       texts::kAgentLevelSeparator + std::to_string(agents.MaxAgentLevel),
                   kScreen);
    engine::Image* face =
        AgentUpgradeBtn ? AgentUpgradeBtn->gameObject().GetComponent<engine::Image>() : nullptr;
    if (!cost) {
        // Past the last configured level there is nothing to buy.
        nodes::SetText(AgentCost, texts::kAgentLevelMax, kScreen);
        nodes::SetSprite(face, MoneySprite, kScreen);
        showCostIcon(kNoCostIcon);
        // Removes the click callback, so that a tap at the highest level does nothing.
        ClickListener::AddCallBack(AgentUpgradeBtn.get(), nullptr);
        return;
    }
    nodes::SetText(AgentCost, costText, kScreen);
    // Must agree with the test in onAgentUpgradeBtnClicked. With a cost of 500, 499 gold offers
    // the advert and 500 offers the purchase.
    if (data.CurGold() < *cost) {
        nodes::SetSprite(face, VideoSprite, kScreen);
        showCostIcon(kPlayIconChild);
        if (auto* sdk = nodes::Sdk(kScreen)) sdk->LogRewardAdBtnShow(texts::kUpgradePos);
        // Replaces the price written above, since the advert takes no gold.
        nodes::SetText(
            AgentCost,
            game::DeviceLanguage::IsChinese() ? texts::kAdvertCaptionChinese : texts::kAdvertCaptionOther,
            kScreen);
    } else {
        nodes::SetSprite(face, MoneySprite, kScreen);
        showCostIcon(kCoinIconChild);
    }
    // Picks the next weapon to unlock: 0 with none unlocked, 1 once the knife is, 2 once the gun
    // is. WeaponIcons and LevelSps must follow the order knife, gun, rifle. An unlocked rifle has
    // already returned above.
    const size_t index = agents.IsGunUnlocked() ? 2 : agents.IsKnifeUnlocked() ? 1 : 0;
    if (index < WeaponIcons.size() && index < LevelSps.size()) {
        nodes::SetSprite(NextUnlock.get(), WeaponIcons[index], kScreen);
        if (engine::Image* lv = NextUnlockLevel.get()) {
            // The unlock level's picture: a sprite, or the caption of a text on a child node (a node
            // draws one graphic).
            if (auto* caption = lv->gameObject().GetComponentInChildren<engine::Text>())
                caption->SetText(LevelSps[index]);
            else if (nodes::SetSprite(lv, LevelSps[index], kScreen))
                lv->SetNativeSize();
        }
    } else {
        Log::Error("MainUI: WeaponIcons and LevelSps need three entries each");
    }
    // Bound again on every call, because the branch for the highest level clears the callback.
    engine::Ref<MainUI> self(this);
    ClickListener::AddCallBack(AgentUpgradeBtn.get(), [self](engine::Transform* t, const std::any& p) {
        if (MainUI* s = self.get()) s->onAgentUpgradeBtnClicked(t, p);
    });
}

// Sets both icons in one pass, so the one from an earlier state is not left on. A name that
// matches neither hides both.
void MainUI::showCostIcon(const char* shown) {
    engine::Text* cost = AgentCost.get();
    engine::Transform* row = cost ? cost->transform().parent() : nullptr;
    if (!row) return;
    for (const char* icon : {kCoinIconChild, kPlayIconChild}) {
        engine::Transform* t = row->Find(icon);
        if (!t) {
            Log::Error("MainUI: the upgrade cost row has no '", icon, "'");
            continue;
        }
        // The string_view makes this compare the characters; two const char pointers would compare
        // addresses.
        t->gameObject().SetActive(std::string_view(icon) == shown);
    }
}

void MainUI::onAgentUpgradeBtnClicked(engine::Transform*, const std::any&) {
    // Worked out again at the click, as gold or level may have changed since the button was drawn.
    const std::optional<int> cost = upgradeCost();
    if (!cost) return;
    PlayerData& data = PlayerData::Instance();
    AgentManager& agents = AgentManager::Instance();
    if (data.CurGold() >= *cost) {
        // The cost belongs to the level being left, so it is read and paid before the level goes
        // up.
        data.SetCurGold(data.CurGold() - *cost);
        agents.SetCurAgentLevel(agents.CurAgentLevel() + 1);
        setAgent();
        // The play screen shows the same gold and has to be refreshed as well.
        if (GameUI* game = GameUI::Instance.get()) game->OnRefresh();
        showCounts();
        if (auto* level = RunningLevel("onAgentUpgradeBtnClicked")) level->OnAgentUpgrade();
        if (auto* sdk = nodes::Sdk(kScreen))
            sdk->LogEvent(texts::kUpgradePos, texts::kUpgradeEventKey,
                          std::to_string(agents.CurAgentLevel()));
        return;
    }
    auto* sdk = nodes::Sdk(kScreen);
    // Too little gold leads here; with no advert ready the tap ends without any change.
    if (!sdk || !sdk->IsReadyRewardAd()) return;
    engine::Ref<MainUI> self(this);
    sdk::AdsUtils::PlayReward(
        sdk::NBGRVPositionName::RV_Get_Revive,
        [self](bool ok) {
            if (MainUI* s = self.get()) s->AdCallback(ok);
        },
        engine::Ref<engine::Component>(this));
}

// Grants the level without taking gold, so the counts need no redraw. An advert that was not
// completed changes nothing.
void MainUI::AdCallback(bool isSuccess) {
    if (!isSuccess) return;
    AgentManager::Instance().SetCurAgentLevel(AgentManager::Instance().CurAgentLevel() + 1);
    setAgent();
    if (auto* level = RunningLevel("AdCallback")) level->OnAgentUpgrade();
}

void MainUI::onGetSkinBtnClicked(engine::Transform*, const std::any&) {
    engine::Ref<MainUI> self(this);
    sdk::AdsUtils::PlayReward(
        sdk::NBGRVPositionName::RV_Get_Revive,
        [self](bool ok) {
            if (MainUI* s = self.get()) s->AdsCallback(ok);
        },
        engine::Ref<engine::Component>(this));
}

void MainUI::AdsCallback(bool isSuccess) {
    if (!isSuccess) return;
    // Read again after the advert, as the pending skin may have been claimed or cleared while it
    // played.
    const std::string skin = PlayerData::Instance().GetSkin();
    if (skin == game::prefs::kNoPendingSkin) return;
    // The skin is unlocked before it is put on, and the level's config is reset after both.
    game::SkinManager::Instance().UnlockSkin(skin);
    game::SkinManager::Instance().SetSkin(skin);
    if (auto* level = RunningLevel("AdsCallback")) level->ResetConfig();
    // Clears the pending mark, so the next OnOpen does not offer the same skin again.
    PlayerData::Instance().SetGetSkin(game::prefs::kNoPendingSkin);
    nodes::SetActive(GetSkinBtn, false, kScreen);
}

void MainUI::onSettingBtnClicked(engine::Transform*, const std::any&) {
    UIManager::Instance().Open(game::screens::kSettingUI, {});
}

void MainUI::onSkinBtnClicked(engine::Transform*, const std::any&) {
    UIManager::Instance().Open(game::screens::kSkinUI, {});
}

// Does not touch the camera: GameUI calls this on the first press and plays the camera move
// itself.
void MainUI::CloseMain() {
    if (auto* level = RunningLevel("CloseMain")) level->StartGame();
    UIManager::Instance().Close(game::screens::kMainUI, {});
}

// Does the same as CloseMain and also starts the camera move, as no GameUI press is involved on
// this path.
void MainUI::onMaskClicked(const engine::PointerEventData&) {
    if (auto* level = RunningLevel("onMaskClicked")) level->StartGame();
    UIManager::Instance().Close(game::screens::kMainUI, {});
    if (game::CamAnim* cam = game::CamAnim::Instance.get())
        cam->Play();
    else
        Log::Error("MainUI.onMaskClicked: no CamAnim in the scene");
}

void MainUI::onOurGamesClicked() {
    if (auto* sdk = nodes::Sdk(kScreen)) sdk->OpenMoreGame();
}

}  // namespace ui
