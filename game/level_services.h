#pragma once
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerController;

// The level objects' calls into the player and the screens. Without a player the queries answer null
// or false; without a screen bridge the calls are skipped, the first one logged (UiBridge::Get).
namespace level_services {

// PlayerController.Instance, or null.
PlayerController* Player();
// Whether `other` is the player's own node (a child collider of the player never is).
bool IsPlayerNode(const engine::GameObject& other);

void RescueHostage(const std::string& hostageCode);
void RefreshGameUI();
void ResetMoneyCountTime();
void CreateArrow(const engine::vec3& origin, const engine::vec3& direction, float length);
void HideArrow();
void PlayPositionAnim(engine::GameObject& owner);
std::optional<engine::vec2> CoinIconAnchoredPosition();

}  // namespace level_services
}  // namespace game
