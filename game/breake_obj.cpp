/*
 * Answers both contact hooks with one function, which swaps the object on the player's first touch
 * and then reports its position to the listed guards.
 */
#include "game/breake_obj.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "game/base_enemy.h"
#include "game/level_services.h"

namespace game {

void BreakeObj::breakBy(engine::GameObject& other) {
    if (mBroken || !level_services::IsPlayerNode(other)) return;
    // Set before the swap, so a second contact arriving during it already returns above.
    mBroken = true;
    gameObject().SetActive(false);
    if (engine::GameObject* broken = ObjWhenBreak.get())
        broken->SetActive(true);
    else
        engine::Log::Error("BreakeObj '", name(), "': no ObjWhenBreak to show");
    const engine::vec3 at = transform().position();
    for (const engine::Ref<BaseEnemy>& ref : BaseEnemy::Snapshot())
        if (BaseEnemy* guard = ref.get()) guard->OnObjBreak(at);
}

}  // namespace game
