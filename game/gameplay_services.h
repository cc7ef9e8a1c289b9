#pragma once
#include <string>

#include "game/weapon_type.h"

namespace engine {
class GameObject;
}

namespace game {

class BaseEnemy;

// The calls of the player, guards and level objects into the level, the sound service, the stored
// switches and the screens. Without a level the queries answer false or null and the actions do
// nothing (the ammunition counter logs); without a screen bridge the screen calls are skipped, the
// first one logged (UiBridge::Get).
namespace services {

// LevelController.Instance.
bool IsGameStart();
bool IsKillLevel();
void ShakeLevel();
// The level's ammunition counter of a weapon; a scratch counter (with an error) when no level runs.
int& AmmoCounter(WeaponType weapon);
// The level object's transform, or null.
engine::GameObject* LevelRoot();

// PlayerData.
int ContentVariant();

// MusicManager.
void PlaySound(const std::string& name);
void PlaySoundLoop(const std::string& name);
void StopLoopSounds();

// Haptic pulses, gated on PlayerData.ActiveVibar. Counted, so that tests can tell a pulse from none.
void LightHaptic();
void SuccessHaptic();
void FailureHaptic();
int HapticPulseCount();
void ResetHapticPulseCount();

// Screens (through UiBridge).
void OpenScreen(const std::string& name);
void CloseScreen(const std::string& name);
void SetGameScreenActive(bool active);
void GameUIOnGetWeapon(WeaponType weapon);
void GameUIOnWeaponUsed(WeaponType weapon);
void GameUIRemoveArrow(engine::GameObject& node);
void GameUIHostageDead();
void GameUIKillEnemy();
void AddPlayerHud(engine::GameObject& player);
void RemovePlayerHud();
void UpdatePlayerHud(float fraction);
void AddEnemyHud(BaseEnemy& guard);
void UpdateEnemyHud(BaseEnemy& guard, float fraction);
void RemoveEnemyHud(BaseEnemy& guard);
void AddEnemyQuestionMarkEmoji(BaseEnemy& guard);
void RemoveQuestionMarkEmoji(BaseEnemy& guard);
void AddEnemyExclamationMarkEmoji(BaseEnemy& guard);
void RemoveExclamationMarkEmoji(BaseEnemy& guard);
void PlayScaleAnim(engine::GameObject& owner);

}  // namespace services
}  // namespace game
