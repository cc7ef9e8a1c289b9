#pragma once
#include <any>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "ui/screens/ui_base.h"

namespace engine {
class Image;
class Text;
struct PointerEventData;
}  // namespace engine

namespace game {
class LevelImgNum;
}

namespace ui {

// The screen over a freshly loaded level before play starts: counts, level pips, the settings and
// skin-shop buttons, the claim of a pending skin and the character upgrade. It keeps no state: all it
// shows is read again from the player's data and the managers when it opens or refreshes.
class MainUI : public UIBase {
  public:
    static engine::Ref<MainUI> Instance;
    // Beside the upgrade cost, under the same parent as AgentCost: the coin mark of a coin purchase and
    // the play mark of the advert face; neither shows once nothing is left to buy.
    static constexpr const char* kCoinIconChild = "CoinIcon";
    static constexpr const char* kPlayIconChild = "playIcon";
    static constexpr const char* kNoCostIcon = "";
    // Beside the level number under the same title: the word the number follows.
    static constexpr const char* kLevelWordChild = "Word";

    engine::Ref<engine::Transform> Mask;
    engine::Ref<engine::Transform> SettingBtn;
    engine::Ref<engine::Transform> SkinBtn;
    engine::Ref<engine::Transform> GetSkinBtn;
    engine::Ref<engine::Text> MoneyTxt;
    engine::Ref<engine::Text> GemTxt;
    engine::Ref<game::LevelImgNum> Level;
    std::vector<std::string> WeaponIcons;
    std::vector<std::string> LevelSps;
    engine::Ref<engine::Transform> AgentUpgradeBtn;
    engine::Ref<engine::Text> AgentLevel;
    engine::Ref<engine::Text> AgentCost;
    engine::Ref<engine::Image> NextUnlock;
    engine::Ref<engine::Image> NextUnlockLevel;
    engine::Ref<engine::GameObject> noti;
    engine::Ref<engine::GameObject> OurGames;
    std::string VideoSprite;
    std::string MoneySprite;
    engine::Ref<engine::Transform> LevelRate;

    void Awake() override;
    void OnDestroy() override;
    void OnOpen(const ScreenArgs& param) override;
    void OnRefresh() override;

    // The first touch of the level: play starts and the screen closes.
    void CloseMain();
    void onMaskClicked(const engine::PointerEventData& e);
    void onSettingBtnClicked(engine::Transform* trans, const std::any& param);
    void onSkinBtnClicked(engine::Transform* trans, const std::any& param);
    void onGetSkinBtnClicked(engine::Transform* trans, const std::any& param);
    void onAgentUpgradeBtnClicked(engine::Transform* trans, const std::any& param);
    void AdsCallback(bool isSuccess);
    void AdCallback(bool isSuccess);
    void setAgent();
    void SetLevelRate(int level);
    void onOurGamesClicked();

  private:
    void showCounts();
    // Moves the title's word and number together so the pair, as drawn, is centred on the title.
    void centreLevelTitle(game::LevelImgNum& level);
    // Shows the cost row's icon named `shown` and hides the other.
    void showCostIcon(const char* shown);
    // The upgrade cost of the current character level, or nothing past the last configured level.
    static std::optional<int> upgradeCost(std::string* costText = nullptr);
    void levelPips();
};

}  // namespace ui
