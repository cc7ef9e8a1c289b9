#pragma once
#include <optional>
#include <string>

#include "engine/core/math.h"

namespace engine {
class GameObject;
}

namespace game {

class PlayerController;

// The level objects' calls into the player and the screens. A missing screen or bridge skips the call
// (logged once per kind where it matters).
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
