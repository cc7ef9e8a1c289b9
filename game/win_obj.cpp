/*
 * Pulls the player to Center after the trigger is entered. OnTriggerEnter records the time and the
 * position, and Update then places the player by the share of the pull time that has passed, until
 * it is over.
 */
#include "game/win_obj.h"

#include "engine/core/log.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/level_services.h"
#include "game/player_controller.h"

namespace game {

namespace {

// A player with a physics body is moved through that body, one without through its transform.
void PlacePlayer(PlayerController& player, const engine::vec3& p) {
    if (auto* body = player.GetComponent<engine::Rigidbody>())
        body->SetPosition(p);
    else
        player.transform().SetPosition(p);
}

}  // namespace

void WinObj::OnTriggerEnter(engine::GameObject& other) {
    if (!level_services::IsPlayerNode(other)) return;
    PlayerController* player = level_services::Player();
    mPullStartTime = engine::Time::realtimeSinceStartup();
    mEntryPos = player->transform().position();
    mPulling = true;
    // The pull writes the position every frame; a body left with its velocity would drift off Center
    // once the pull ends.
    if (auto* body = player->GetComponent<engine::Rigidbody>()) body->SetVelocity(engine::vec3(0));
    player->ToWin();
}

void WinObj::Update() {
    if (!mPulling) return;
    PlayerController* player = level_services::Player();
    engine::Transform* center = Center.get();
    // Player and Center are looked up on every frame, and the loss of either ends the pull; only a
    // missing Center is logged.
    if (!player || !center) {
        if (!center) engine::Log::Error("WinObj '", name(), "': no Center to pull the player to");
        mPulling = false;
        return;
    }
    const float elapsed = engine::Time::realtimeSinceStartup() - mPullStartTime;
    // After 0.25 s the share is 0.5, halfway. A late frame at 0.6 s would give 1.2, which the
    // clamp cuts to 1 so that the player lands on Center.
    const float t = engine::math::Clamp01(elapsed * (1.0f / kPullSeconds));
    PlacePlayer(*player, mEntryPos + (center->position() - mEntryPos) * t);
    if (elapsed >= kPullSeconds) mPulling = false;
}

}  // namespace game
