#pragma once
#include <string>

namespace game {

// What the game core asks of the screens (UIManager, GameUI, HudManager). The ui library sits above
// the game and implements this; the game calls through it so that it links no ui code.
class UiBridge {
  public:
    virtual ~UiBridge() = default;

    // UIManager.Open(uiName, []) and UIManager.IsUIOpened(uiName).
    virtual void Open(const std::string& uiName) = 0;
    virtual bool IsUIOpened(const std::string& uiName) = 0;
    // GameUI.EnemyNum and the guard counter's text.
    virtual void SetEnemyNum(int count) = 0;
    // HudManager: ClearEnemyQuestionMarkEmojis, ClearEnemyExclamationMarkEmojis, ClearEnemyHuds,
    // RemovePlayerHud, in that order.
    virtual void ClearLevelHud() = 0;
    // HudManager.OnGameStart.
    virtual void OnGameStart() = 0;

    // The installed bridge, or null (then the calls are logged and skipped).
    static UiBridge* Get();
    static void Install(UiBridge* bridge);
};

}  // namespace game
