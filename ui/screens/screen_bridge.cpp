/*
 * Forwards the game core's calls to whichever screen, HUD or level object is live at that moment.
 * Opening and closing go through UIManager, in-level events go to GameUI, and health bars and
 * guard marks go to HudManager. The two template helpers hold the policy for an absent target:
 * GameUI calls are dropped silently, HUD calls are logged. Nothing is queued, so a call made
 * before its target exists is lost and has to be made again.
 */
#include "ui/screens/screen_bridge.h"

#include "engine/core/log.h"
#include "engine/ui/rect_transform.h"
#include "ui/hud/arrow_tip.h"
#include "ui/hud/hud_manager.h"
#include "ui/screens/game_ui.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/position_anim.h"
#include "ui/widgets/scale_anim0.h"

namespace ui {

namespace {

// Runs `fn` at once on the open GameUI or drops the call without a log, since game events may
// arrive while that screen is closed.
template <class Fn>
void WithGameUI(Fn fn) {
    if (GameUI* gameUI = GameUI::Instance.get()) fn(*gameUI);
}

// Runs `fn` at once, before returning, which is why the callers' lambdas may capture their
// arguments by reference. `caller` only labels the error; some callers pass the name of the game
// step, such as LoadLevel, rather than their own.
template <class Fn>
void WithHud(const char* caller, Fn fn) {
    if (HudManager* hud = HudManager::Instance.get())
        fn(*hud);
    else
        engine::Log::Error(caller, ": the scene has no HudManager");
}

}  // namespace

void ScreenBridge::Open(const std::string& uiName) {
    UIManager::Instance().Open(uiName, {});
}

bool ScreenBridge::IsUIOpened(const std::string& uiName) {
    return UIManager::Instance().IsUIOpened(uiName);
}

// Looks GameUI up itself instead of using WithGameUI, because a lost guard count is worth an error
// that includes the number.
void ScreenBridge::SetEnemyNum(int count) {
    GameUI* gameUI = GameUI::Instance.get();
    if (!gameUI) {
        engine::Log::Error("LoadLevel: GameUI is not open; the guard count ", count, " is not shown");
        return;
    }
    gameUI->SetEnemyNum(count);
}

// Clears both kinds of guard mark, the guard bars and the player's bar within a single lookup, so
// a missing HudManager is logged once and not four times.
void ScreenBridge::ClearLevelHud() {
    WithHud("LoadLevel", [](HudManager& hud) {
        hud.ClearEnemyQuestionMarkEmojis();
        hud.ClearEnemyExclamationMarkEmojis();
        hud.ClearEnemyHuds();
        hud.RemovePlayerHud();
    });
}

void ScreenBridge::OnGameStart() {
    WithHud("StartGame", [](HudManager& hud) { hud.OnGameStart(); });
}

void ScreenBridge::Close(const std::string& uiName) {
    UIManager::Instance().Close(uiName, {});
}

// Switches the screen's object on or off directly; UIManager is not involved, so this is not the
// same as Open or Close.
void ScreenBridge::SetGameUIActive(bool active) {
    WithGameUI([active](GameUI& g) { g.gameObject().SetActive(active); });
}

void ScreenBridge::OnGetWeapon(game::WeaponType weapon) {
    WithGameUI([weapon](GameUI& g) { g.OnGetWeapon(weapon); });
}

void ScreenBridge::OnWeaponUsed(game::WeaponType weapon) {
    WithGameUI([weapon](GameUI& g) { g.OnWeaponUsed(weapon); });
}

void ScreenBridge::RemoveArrow(engine::GameObject& node) {
    WithGameUI([&node](GameUI& g) { g.RemoveArrow(node.transform()); });
}

void ScreenBridge::HostageDead() {
    WithGameUI([](GameUI& g) { g.HostageDead(); });
}

void ScreenBridge::KillEnemy() {
    WithGameUI([](GameUI& g) { g.KillEnemy(); });
}

void ScreenBridge::RescueHostage(const std::string& hostageCode) {
    WithGameUI([&hostageCode](GameUI& g) { g.RescueHostage(hostageCode); });
}

// Calls the screen's refresh hook directly on the live GameUI, without going through UIManager.
void ScreenBridge::RefreshGameUI() {
    WithGameUI([](GameUI& g) { g.OnRefresh(); });
}

// Gives nothing when GameUI is closed, has no coin icon child, or either node is not a
// RectTransform, so the caller must handle the empty result.
std::optional<engine::vec2> ScreenBridge::CoinIconAnchoredPosition() {
    GameUI* g = GameUI::Instance.get();
    engine::Transform* icon = g ? g->transform().Find(GameUI::kCoinIconChild) : nullptr;
    auto* rect = icon ? dynamic_cast<engine::RectTransform*>(icon) : nullptr;
    if (!rect) return std::nullopt;
    // The icon's corner offset: its centre relative to the screen's top-right corner.
    auto* screen = dynamic_cast<engine::RectTransform*>(&g->transform());
    if (!screen) return std::nullopt;
    // Brings the icon's world position into the screen's own space, the space in which the
    // rectangle below is given.
    const engine::vec3 local = screen->InverseTransformPoint(rect->position());
    const engine::UiRect r = screen->rect();
    // x + width is the right edge and y + height the top edge. With a rectangle at (-540, -960) of
    // size 1080 by 1920, that corner is (540, 960), so an icon at (480, 900) gives (-60, -60).
    // Icons inside the screen therefore give values of zero or less.
    return engine::vec2(local.x - (r.x + r.width), local.y - (r.y + r.height));
}

void ScreenBridge::AddPlayerHud(engine::GameObject& player) {
    WithHud("AddPlayerHud", [&player](HudManager& h) { h.AddPlayerHud(player); });
}

void ScreenBridge::RemovePlayerHud() {
    WithHud("RemovePlayerHud", [](HudManager& h) { h.RemovePlayerHud(); });
}

void ScreenBridge::UpdatePlayerHud(float fraction) {
    WithHud("UpdatePlayerHud", [fraction](HudManager& h) { h.UpdatePlayerHud(fraction); });
}

void ScreenBridge::AddEnemyHud(engine::GameObject& guard) {
    WithHud("AddEnemyHud", [&guard](HudManager& h) { h.AddEnemyHud(guard); });
}

void ScreenBridge::UpdateEnemyHud(engine::GameObject& guard, float fraction) {
    WithHud("UpdateEnemyHud", [&guard, fraction](HudManager& h) { h.UpdateEnemyHud(guard, fraction); });
}

void ScreenBridge::RemoveEnemyHud(engine::GameObject& guard) {
    WithHud("RemoveEnemyHud", [&guard](HudManager& h) { h.RemoveEnemyHud(guard); });
}

void ScreenBridge::AddEnemyQuestionMarkEmoji(engine::GameObject& guard) {
    WithHud("AddEnemyQuestionMarkEmoji", [&guard](HudManager& h) { h.AddEnemyQuestionMarkEmoji(guard); });
}

void ScreenBridge::RemoveQuestionMarkEmoji(engine::GameObject& guard) {
    WithHud("RemoveQuestionMarkEmoji", [&guard](HudManager& h) { h.RemoveQuestionMarkEmoji(guard); });
}

void ScreenBridge::AddEnemyExclamationMarkEmoji(engine::GameObject& guard) {
    WithHud("AddEnemyExclamationMarkEmoji",
            [&guard](HudManager& h) { h.AddEnemyExclamationMarkEmoji(guard); });
}

void ScreenBridge::RemoveExclamationMarkEmoji(engine::GameObject& guard) {
    WithHud("RemoveExclamationMarkEmoji", [&guard](HudManager& h) { h.RemoveExclamationMarkEmoji(guard); });
}

void ScreenBridge::ResetMoneyCountTime() {
    WithHud("ResetMoneyCountTime", [](HudManager& h) { h.ResetMoneyCountTime(); });
}

// The arrow belongs to the level, not to a screen, so it is reached through ArrowTip and a level
// without one is logged.
void ScreenBridge::CreateArrow(const engine::vec3& origin, const engine::vec3& direction, float length) {
    if (ArrowTip* tip = ArrowTip::Instance.get())
        tip->CreateArrow(origin, direction, length);
    else
        engine::Log::Error("CreateArrow: the level has no ArrowTip");
}

// Silent without an ArrowTip, unlike CreateArrow: with no arrow there is nothing to hide.
void ScreenBridge::HideArrow() {
    if (ArrowTip* tip = ArrowTip::Instance.get()) tip->HideArrow();
}

// The animation must sit on `owner` itself; without it the error names the object and nothing
// plays.
void ScreenBridge::PlayScaleAnim(engine::GameObject& owner) {
    ScaleAnim0* anim = owner.GetComponent<ScaleAnim0>();
    if (!anim) {
        engine::Log::Error("PlayScaleAnim: '", owner.name(), "' has no ScaleAnim0");
        return;
    }
    anim->Play();
}

void ScreenBridge::PlayPositionAnim(engine::GameObject& owner) {
    PositionAnim* anim = owner.GetComponent<PositionAnim>();
    if (!anim) {
        engine::Log::Error("PlayPositionAnim: '", owner.name(), "' has no PositionAnim");
        return;
    }
    anim->Play();
}

}  // namespace ui
