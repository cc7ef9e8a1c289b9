/*
 * Clears loose level objects in two ways: coins are found by type and handed back to their pool,
 * while cages are only sought among the scene's roots.
 */
#include "ui/screens/level_leftovers.h"

#include "engine/scene/engine.h"
#include "game/cage.h"
#include "game/scene_money_drop_item.h"

namespace ui::leftovers {

void RecycleDroppedCoins() {
    for (game::SceneMoneyDropItem* coin : engine::FindObjectsOfType<game::SceneMoneyDropItem>())
        coin->ReturnToPool();
}

void HideRootCages() {
    for (engine::GameObject* root : engine::Engine::Current().scene().Roots())
        if (root->activeSelf() && root->GetComponent<game::Cage>()) root->SetActive(false);
}

}  // namespace ui::leftovers
