// PlayerController: win, capture, hit points and revive.
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "game/camera_follow.h"
#include "game/gameplay_names.h"
#include "game/gameplay_services.h"
#include "game/hostage.h"
#include "game/player_controller.h"

namespace game {

// The first ending reached stands: a capture before the win leaves this without effect, and
// OnCaughtByEnemy returns early in the same way once the state is Win.
void PlayerController::ToWin() {
    if (CurState == State::Dead) return;
    services::SuccessHaptic();
    CurState = State::Win;
    services::CloseScreen(names::kGameUI);
    services::OpenScreen(names::kFinishUI);
    services::PlayScaleAnim(gameObject());
    for (const engine::Ref<Hostage>& ref : hostages) {
        Hostage* h = ref.get();
        if (!h) continue;
        services::PlayScaleAnim(h->gameObject());
        h->hide = true;
    }
    // The trail is emptied first; the scene-wide pass then gives saved, living hostages the
    // player's position at this moment as their target.
    hostages.clear();
    const engine::vec3 p = transform().position();
    for (Hostage* h : engine::FindObjectsOfType<Hostage>(false))
        if (h->safe && !h->dead) h->target = p;
    if (CameraFollow* cam = CameraFollow::Instance.get())
        cam->UnFollow();
    else
        engine::Log::Error("PlayerController.ToWin: the scene has no CameraFollow");
}

void PlayerController::OnCaughtByEnemy() {
    if (CurState == State::Win) return;
    services::FailureHaptic();
    // A second catch while already dead still gives the failure haptic but must stop here, or the
    // effect, the hostage losses and the delayed fail screen would be repeated.
    if (CurState == State::Dead) return;
    mMoveInput = engine::vec2(0);
    mPressing = false;
    CurState = State::Dead;
    services::SetGameScreenActive(false);
    if (const engine::Template* fx = engine::Resources::Load(names::kCaptureEffectPath))
        engine::Instantiate(*fx, transform().position(), engine::quat(1, 0, 0, 0));
    for (const engine::Ref<Hostage>& ref : hostages) {
        Hostage* h = ref.get();
        if (!h) continue;
        if (engine::GameObject* cage = h->mCage.get()) cage->SetActive(true);
        // The hostage is marked but stays in the list; ToAlive erases the marked ones on a revive.
        h->dead = true;
        services::GameUIRemoveArrow(h->gameObject());
        services::GameUIHostageDead();
    }
    StartCoroutine(openFailAfterCapture());
}

// The wait puts two seconds between the capture and the fail screen; death by lost hit points in
// OnAttackByEnemy opens that screen at once.
engine::Coroutine PlayerController::openFailAfterCapture() {
    co_await engine::WaitForSeconds(2.0f);
    services::OpenScreen(names::kFailUI);
}

void PlayerController::OnAttackByEnemy(int attack) {
    services::FailureHaptic();
    if (CurState == State::Dead) return;
    mHp -= attack;
    // With mHp and mMaxHp at 100, an attack of 25 sends 75 / 100 = 0.75; the casts avoid integer
    // division, and a zero mMaxHp sends 0 instead of dividing.
    services::UpdatePlayerHud(mMaxHp != 0 ? static_cast<float>(mHp) / static_cast<float>(mMaxHp) : 0.0f);
    if (mHp > 0) return;
    mMoveInput = engine::vec2(0);
    mPressing = false;
    CurState = State::Dead;
    services::SetGameScreenActive(false);
    services::OpenScreen(names::kFailUI);
}

void PlayerController::ToAlive() {
    // Followers lost at the capture stay caged and dead, but no longer follow or hold trail slots.
    std::erase_if(hostages, [](const engine::Ref<Hostage>& h) { return !h || h->dead; });
    mHp = mMaxHp;
    services::UpdatePlayerHud(1.0f);
    // The state has to leave Dead, and the grace end has to be set, before updateReviveShield
    // runs: InReviveGrace is false for a dead player, and the new shield would be destroyed at
    // once.
    toIdle();
    reviveGraceUntil_ = engine::Time::time() + kReviveGraceSeconds;
    if (!reviveShield_) {
        if (const engine::Template* fx = engine::Resources::Load(names::kReviveShieldPath))
            reviveShield_ = engine::Instantiate(*fx, &transform(), false);
    }
    updateReviveShield();
}

bool PlayerController::InReviveGrace() const {
    return CurState != State::Dead && CurState != State::Win && engine::Time::time() < reviveGraceUntil_;
}

void PlayerController::updateReviveShield() {
    engine::GameObject* shield = reviveShield_.get();
    if (!shield) return;
    if (!InReviveGrace()) {
        engine::Destroy(shield);
        reviveShield_.reset();
        return;
    }
    // The last second blinks, so that the player sees the grace run out.
    const float left = reviveGraceUntil_ - engine::Time::time();
    // The last second is cut into eighths: 0.9 s left gives 7, odd, so hidden; 0.8 s gives 6,
    // even, so shown.
    shield->SetActive(left > 1.0f || static_cast<int>(left * 8.0f) % 2 == 0);
}

}  // namespace game
