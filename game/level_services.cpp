/*
 * Passes calls from level objects on to the player and the screen bridge. Both are looked up anew
 * in each call and no pointer is kept here, so a replaced player or bridge is picked up by the
 * next call.
 */
#include "game/level_services.h"

#include "engine/scene/game_object.h"
#include "game/player_controller.h"
#include "game/ui_bridge.h"

namespace game::level_services {

namespace {

// Runs fn before returning, or not at all without a bridge; that is why the callers' lambdas may
// capture their arguments by reference.
template <class Fn>
void WithUi(Fn&& fn) {
    if (UiBridge* ui = UiBridge::Get()) fn(*ui);
}

}  // namespace

PlayerController* Player() {
    return PlayerController::Instance.get();
}

bool IsPlayerNode(const engine::GameObject& other) {
    PlayerController* p = Player();
    return p && &p->gameObject() == &other;
}

void RescueHostage(const std::string& hostageCode) {
    WithUi([&](UiBridge& ui) { ui.RescueHostage(hostageCode); });
}
void RefreshGameUI() {
    WithUi([](UiBridge& ui) { ui.RefreshGameUI(); });
}
void ResetMoneyCountTime() {
    WithUi([](UiBridge& ui) { ui.ResetMoneyCountTime(); });
}
void CreateArrow(const engine::vec3& origin, const engine::vec3& direction, float length) {
    WithUi([&](UiBridge& ui) { ui.CreateArrow(origin, direction, length); });
}
void HideArrow() {
    WithUi([](UiBridge& ui) { ui.HideArrow(); });
}
void PlayPositionAnim(engine::GameObject& owner) {
    WithUi([&](UiBridge& ui) { ui.PlayPositionAnim(owner); });
}
// Does its own lookup because WithUi hands back no result; an empty optional also stands for a
// missing bridge.
std::optional<engine::vec2> CoinIconAnchoredPosition() {
    UiBridge* ui = UiBridge::Get();
    return ui ? ui->CoinIconAnchoredPosition() : std::nullopt;
}

}  // namespace game::level_services
