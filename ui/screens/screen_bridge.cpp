#include "ui/screens/screen_bridge.h"

#include <string>

#include "engine/core/log.h"
#include "engine/ui/text.h"
#include "ui/hud/hud_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/scale_anim0.h"

namespace ui {

void ScreenBridge::Open(const std::string& uiName) {
    UIManager::Instance().Open(uiName, {});
}

bool ScreenBridge::IsUIOpened(const std::string& uiName) {
    return UIManager::Instance().IsUIOpened(uiName);
}

void ScreenBridge::SetEnemyNum(int count) {
    GameUI* gameUI = GameUI::Instance.get();
    if (!gameUI) {
        engine::Log::Error("LoadLevel: GameUI is not open; the guard count ", count, " is not shown");
        return;
    }
    gameUI->EnemyNum = count;
    // The counter is switched off outside Kill levels; its text is kept up to date all the same.
    engine::GameObject* counter = gameUI->enemyUI.get();
    engine::Text* text = counter ? counter->GetComponentInChildren<engine::Text>(true) : nullptr;
    if (!text) {
        engine::Log::Error("LoadLevel: GameUI's guard counter has no text; the guard count ", count,
                           " is not shown");
        return;
    }
    text->SetText(std::to_string(count));
}

void ScreenBridge::ClearLevelHud() {
    HudManager* hud = HudManager::Instance.get();
    if (!hud) {
        engine::Log::Error("LoadLevel: the scene has no HudManager");
        return;
    }
    hud->ClearEnemyQuestionMarkEmojis();
    hud->ClearEnemyExclamationMarkEmojis();
    hud->ClearEnemyHuds();
    hud->RemovePlayerHud();
}

void ScreenBridge::OnGameStart() {
    if (HudManager* hud = HudManager::Instance.get()) hud->OnGameStart();
}

void ScreenBridge::PlayScaleAnim(engine::GameObject& owner) {
    ScaleAnim0* anim = owner.GetComponent<ScaleAnim0>();
    if (!anim) {
        engine::Log::Error("PlayScaleAnim: '", owner.name(), "' has no ScaleAnim0");
        return;
    }
    anim->Play();
}

}  // namespace ui
