/*
 * Drives a guard as a state machine. Update runs the step of the current state, then looks for the
 * player and the hostages following him, and a sighting starts the chase. Alarms from noise,
 * cameras or close contact enter through OnCamCatchPlayer and pass on timers from standing to
 * turning to running; repeated footsteps take a shorter way through OnStepNear. A chase or run
 * that fails returns to idle, while death ends the state machine and hides the body after a delay.
 */
#include "game/base_enemy.h"

#include <algorithm>
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/nav/nav_mesh_agent.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/ragdoll.h"
#include "engine/scene/engine.h"
#include "engine/time/time.h"
#include "game/eye_area.h"
#include "game/game_layers.h"
#include "game/gameplay_names.h"
#include "game/gameplay_services.h"
#include "game/hostage.h"
#include "game/player_controller.h"
#include "game/scene_money_drop_item.h"

namespace game {

using engine::vec3;
namespace math = engine::math;

// Guards join in comingToLife and leave when killed or destroyed, whichever comes first.
std::vector<engine::Ref<BaseEnemy>> BaseEnemy::AllEnemys;

namespace {

// Drops the height, so lengths and directions are measured along the ground.
vec3 Flat(vec3 v) {
    v.y = 0;
    return v;
}

float Now() {
    return engine::Time::realtimeSinceStartup();
}

// A missing player counts as hiding, so code that has passed this test may dereference p.
bool Hiding(const PlayerController* p) {
    return !p || p->IsUndetectable();
}

}  // namespace

// ---------------------------------------------------------------- life

void BaseEnemy::comingToLife() {
    AllEnemys.push_back(engine::Ref<BaseEnemy>(this));
    CurState = State::Wait;
    mAgent = GetComponent<engine::NavMeshAgent>();
    animator_ = GetComponent<engine::Animator>();
    eyes_ = GetComponentInChildren<EyeArea>(true);
    // A guard without an agent is reported but keeps running; later uses of the agent test for
    // null and do nothing.
    if (engine::NavMeshAgent* a = mAgent.get())
        a->speed = Speed;
    else
        engine::Log::Error("Guard '", gameObject().name(), "': no NavMeshAgent");
    mAttack = 3;
    mMaxHp = 3;
    mCurHp = 3;
    services::AddEnemyHud(*this);
    toIdle();
}

void BaseEnemy::OnDestroy() {
    unlist();
}

void BaseEnemy::unlist() {
    // Also sweeps out references whose guard is gone. A killed guard is unlisted again in
    // OnDestroy, which then finds nothing of its own to remove.
    std::erase_if(AllEnemys, [this](const engine::Ref<BaseEnemy>& e) { return e == this || !e; });
}

// ---------------------------------------------------------------- frame

void BaseEnemy::Update() {
    switch (CurState) {
        case State::Wait:
            waiting();
            break;
        case State::Idle:
            idle();
            break;
        case State::Patroll:
            patroll();
            break;
        case State::Attack:
            attack();
            break;
        case State::OnSpyCamCatch:
            onCamCatchPlayer();
            break;
        case State::TurnToSpyCam:
            turnToSpyCam();
            break;
        case State::RunToSpyCam:
            runToSpyCam();
            break;
        case State::OnStepNear:
            stepNear();
            break;
        case State::Dead:
            break;
    }
    // The player is checked first: if that starts a chase, the hostage check returns at once. The
    // chase's first step then comes in the next frame, as the state's step has already run.
    checkingPlayer();
    checkingHostage();
    mAttackCooldown -= engine::Time::deltaTime();
}

bool BaseEnemy::inCone(const vec3& d) const {
    // Angle is the full width of the cone, so it is halved and turned into radians. For 90 degrees
    // the limit is cos 45, about 0.707, and a larger dot product means closer to straight ahead.
    const float cosHalf = std::cos(Angle * 0.5f / 180.0f * engine::kPi);
    return glm::dot(facing(), math::Normalize(d)) >= cosHalf;
}

BaseEnemy::Seen BaseEnemy::look(const vec3& p) {
    const vec3 d = Flat(p - transform().position());
    const float dist = glm::length(d);
    if (dist > Radius) return Seen::OutOfRange;
    const float dot = glm::dot(facing(), math::Normalize(d));
    // Within 5 units anything in the front half counts, even outside the cone.
    const bool candidate = inCone(d) || (dot > 0 && dist < 5.0f);
    // The ray runs from the target back towards the guard over their distance; a hit on the sight
    // mask means something blocks the view.
    if (candidate && !engine::Physics::Raycast(p, -math::Normalize(d), dist, layers::GuardSightMask()))
        return Seen::Yes;
    const bool alarmed =
        CurState == State::OnSpyCamCatch || CurState == State::TurnToSpyCam || CurState == State::RunToSpyCam;
    // Closer than 3 units, a target that is behind the guard or out of sight still raises the
    // alarm. Alarmed is returned even when OnCamCatchPlayer ignores the call because of the
    // current state.
    if (!alarmed && dist < 3.0f) {
        OnCamCatchPlayer(p);
        return Seen::Alarmed;
    }
    return Seen::No;
}

void BaseEnemy::chaseStart(Hostage* follower) {
    CurState = State::Attack;
    if (follower) target = follower;
    if (EyeArea* e = eyes()) e->OnFindPlayer();
    setAction(1);
    setAnimSpeed(2);
    // The chase speed follows the player's: with a MaxSpeed of 5 the guard runs at 3. loseTarget
    // puts the guard's own Speed back.
    if (engine::NavMeshAgent* a = agent())
        if (PlayerController* p = PlayerController::Get()) a->speed = 0.6f * p->MaxSpeed;
}

void BaseEnemy::checkingPlayer() {
    if (!services::IsGameStart() || CurState == State::Attack || CurState == State::Dead) return;
    PlayerController* player = PlayerController::Get();
    if (Hiding(player)) return;
    if (look(player->transform().position()) == Seen::Yes) chaseStart(nullptr);
}

void BaseEnemy::checkingHostage() {
    if (!services::IsGameStart() || CurState == State::Attack || CurState == State::Dead) return;
    PlayerController* player = PlayerController::Get();
    // Asks only for the revive grace, not IsUndetectable, so a hostage can be spotted while the
    // player cannot; each hostage has its own hide flag.
    if (!player || player->InReviveGrace()) return;
    // The walk may raise an alarm or start a chase, neither of which touches the list.
    for (const engine::Ref<Hostage>& ref : player->hostages) {
        Hostage* h = ref.get();
        if (!h || h->hide) continue;
        const Seen s = look(h->transform().position());
        if (s == Seen::OutOfRange || s == Seen::Alarmed) return;
        if (s == Seen::Yes) {
            chaseStart(h);
            return;
        }
    }
}

// ---------------------------------------------------------------- chase and strike

void BaseEnemy::attack() {
    PlayerController* player = PlayerController::Get();
    engine::Transform* t = nullptr;
    // A hostage in target goes before the player. Once that reference is empty, the player is the
    // one pursued.
    if (Hostage* h = target.get()) {
        if (h->hide) return loseTarget();
        t = &h->transform();
    } else {
        if (Hiding(player)) return loseTarget();
        t = &player->transform();
    }
    const vec3 g = transform().position();
    const vec3 d = Flat(t->position() - g);
    // Turning comes before the cone test below, which therefore judges the facing already
    // corrected in this frame.
    blendFacing(math::Normalize(d), 10.0f);
    // Within 5 units the guard stands and strikes without the sight and cone tests, which apply
    // only farther out.
    if (glm::distance(t->position(), g) < 5.0f) {
        stop();
        if (mAttackCooldown <= 0) playAttack();
        return;
    }
    setAction(1);
    const float len = glm::length(d);
    if (engine::Physics::Raycast(g + math::Up(), math::Normalize(d), len, layers::GuardSightMask()))
        return loseTarget();
    if (!inCone(d)) return loseTarget();
    // At Radius or beyond, the chase is not dropped here, but the agent keeps its last
    // destination.
    if (len < Radius) setDestination(t->position());
}

// Undoes what chaseStart set: agent speed, animation speed and the look of the eye area.
void BaseEnemy::loseTarget() {
    stop();
    if (engine::NavMeshAgent* a = agent()) a->speed = Speed;
    setAnimSpeed(1);
    if (EyeArea* e = eyes()) e->OnLosePlayer();
    toIdle();
}

// Only begins the strike; the harm is done in PlayerAttackedByKnife, which checks the state again
// because the chase may have ended in between. The cooldown allows a new strike after one second.
void BaseEnemy::playAttack() {
    if (CurState != State::Attack) return;
    stop();
    setAction(2);
    mAttackCooldown = 1.0f;
}

void BaseEnemy::PlayerAttackedByKnife() {
    if (CurState != State::Attack) return;
    if (Hostage* h = target.get()) {
        h->Dead();
    } else if (PlayerController* p = PlayerController::Get()) {
        p->OnCaughtByEnemy();
        // The fan that caught the player stays red while he lies there, up to the fail screen.
        if (EyeArea* e = eyes(); e && p->CurState == PlayerController::State::Dead) e->HoldRed(2.0f);
    }
}

void BaseEnemy::OnKnifeKillOver() {
    // With the target cleared, the next attack step turns to the player.
    target.reset();
    if (CurState == State::Attack) setAction(3);
}

// ---------------------------------------------------------------- alarms

void BaseEnemy::OnCamCatchPlayer(const vec3& position) {
    // Other states ignore the alarm, so a second one during the reaction neither moves mAlarmPos
    // nor starts the timers again.
    if (CurState != State::Idle && CurState != State::Patroll && CurState != State::OnStepNear) return;
    stop();
    setAction(0);
    mAlarmPos = position;
    CurState = State::OnSpyCamCatch;
    services::RemoveQuestionMarkEmoji(*this);
    services::AddEnemyExclamationMarkEmoji(*this);
    // The guard stands for 0.1 seconds and turns for 0.2, so the run begins about 0.3 seconds
    // after the alarm.
    Invoke("toTurnToSpyCam", 0.1f);
}

void BaseEnemy::toTurnToSpyCam() {
    // The timer can fall due after the guard has died; without this test it would leave the Dead
    // state.
    if (CurState == State::Dead) return;
    CurState = State::TurnToSpyCam;
    Invoke("toRunToSpyCam", 0.2f);
}

void BaseEnemy::turnToSpyCam() {
    PlayerController* p = PlayerController::Get();
    if (!p) return;
    // Turns to where the player is now, not to the alarm position. The rate of 30 covers half the
    // remaining difference in a frame of 1/60 second.
    blendFacing(math::Normalize(Flat(p->transform().position() - transform().position())), 30.0f);
}

void BaseEnemy::toRunToSpyCam() {
    if (CurState == State::Dead) return;
    PlayerController* p = PlayerController::Get();
    // Also covers a missing player, which the use of p->MaxSpeed below relies on.
    if (Hiding(p)) {
        toIdle();
        return;
    }
    CurState = State::RunToSpyCam;
    mRunStartTime = Now();
    setAction(1);
    setAnimSpeed(2);
    if (engine::NavMeshAgent* a = agent()) a->speed = 0.6f * p->MaxSpeed;
    setDestination(mAlarmPos);
}

void BaseEnemy::runToSpyCam() {
    PlayerController* p = PlayerController::Get();
    engine::NavMeshAgent* a = agent();
    const vec3 g = transform().position();
    // With a stopping distance of 0.5 and a radius of 0.5, arrival counts from 3 units away.
    const float reach = a ? a->stoppingDistance + a->radius + 2.0f : 2.0f;
    if (Hiding(p) || Now() - mRunStartTime >= 3.0f || glm::distance(mAlarmPos, g) <= reach) {
        stop();
        if (a) a->speed = Speed;
        setAnimSpeed(1);
        toIdle();
        return;
    }
    const vec3 pp = p->transform().position();
    const vec3 d = Flat(pp - g);
    const float len = glm::length(d);
    const float dot = glm::dot(facing(), math::Normalize(d));
    // A visible player redirects the run, but mAlarmPos stays, so arrival is still measured to the
    // place of the alarm.
    if ((inCone(d) || (dot > 0 && len < 3.0f)) &&
        !engine::Physics::Raycast(pp + math::Up(), -math::Normalize(d), len, layers::GuardSightMask()))
        setDestination(pp);
}

void BaseEnemy::OnGunShoot(const vec3& position) {
    if (glm::distance(transform().position(), position) <= GunFireWakeDistance) OnCamCatchPlayer(position);
}

void BaseEnemy::OnObjBreak(const vec3& position) {
    const vec3 g = transform().position();
    // Height is left out of the distance and replaced by the guard's own in the target, so
    // something breaking high up draws the guard to the floor beneath it.
    if (glm::length(Flat(position - g)) <= BreakWakeDistance)
        OnCamCatchPlayer(vec3(position.x, g.y, position.z));
}

void BaseEnemy::OnStepNear(const vec3& position) {
    if (glm::distance(transform().position(), position) > StepNearDistance) return;
    const float now = Now();
    if (CurState == State::Idle || CurState == State::Patroll) {
        mAlarmPos = position;
        CurState = State::OnStepNear;
        setAction(0);
        stop();
        mFirstStepTime = mLastStepTime = now;
        services::RemoveExclamationMarkEmoji(*this);
        services::AddEnemyQuestionMarkEmoji(*this);
    } else if (CurState == State::OnStepNear) {
        // Steps must go on for a second before the guard runs. With steps at 0, 0.4, 0.8 and 1.2
        // seconds the last one starts the run, while a gap of 0.5 seconds lets stepNear return to
        // idle.
        if (now - mFirstStepTime >= 1.0f) {
            mAlarmPos = position;
            services::RemoveQuestionMarkEmoji(*this);
            services::AddEnemyExclamationMarkEmoji(*this);
            toRunToSpyCam();
        }
        mLastStepTime = now;
    }
}

void BaseEnemy::stepNear() {
    if (Now() - mLastStepTime >= 0.5f) toIdle();
    blendFacing(math::Normalize(Flat(mAlarmPos - transform().position())), 4.0f);
}

// ---------------------------------------------------------------- hit and death

void BaseEnemy::OnAttackByPlayer(int attack) {
    // A dead guard takes no more hits: a second death would report a second kill and drop more coins.
    if (CurState == State::Dead) return;
    mCurHp -= attack;
    // Both values are cast before dividing, since whole-number division would turn 2 of 3 into 0
    // instead of about 0.67.
    services::UpdateEnemyHud(*this,
                             mMaxHp != 0 ? static_cast<float>(mCurHp) / static_cast<float>(mMaxHp) : 0.0f);
    if (mCurHp > 0) return;
    // The guard leaves the list at once, although its object stays active for two more seconds.
    unlist();
    services::RemoveEnemyHud(*this);
    services::RemoveQuestionMarkEmoji(*this);
    services::RemoveExclamationMarkEmoji(*this);
    // Has to come before addDeadForce, which destroys the agent that stop steers.
    stop();
    engine::Log::Debug("Guard '", gameObject().name(), "' killed");
    if (services::IsKillLevel()) services::GameUIKillEnemy();
    CurState = State::Dead;
    services::ShakeLevel();
    addDeadForce();
    if (engine::Transform* marks = transform().Find(names::kGuardDeathHideChild))
        marks->gameObject().SetActive(false);
    services::PlaySound(names::kGuardDeathSound);
    SceneMoneyDropItem::CreateDropItem(transform().position() + math::Up(), 4);
    Invoke("onEnemyDead", 2.0f);
}

void BaseEnemy::addDeadForce() {
    // Animator, agent and collider are given up before the ragdoll is released, so they do not
    // compete with physics for the body.
    if (engine::Animator* a = animator_.get()) engine::Destroy(a);
    if (engine::NavMeshAgent* a = agent()) engine::Destroy(a);
    if (engine::Collider* c = GetComponent<engine::Collider>()) engine::Destroy(c);
    vec3 away(0);
    // The push leads away from the player; without one, only the upward part remains.
    if (PlayerController* p = PlayerController::Get())
        away = math::Normalize(transform().position() - p->transform().position());
    engine::Ragdoll::Release(gameObject(), away * 10.0f + math::Up() * 2.0f);
}

void BaseEnemy::onEnemyDead() {
    gameObject().SetActive(false);
}

// ---------------------------------------------------------------- helpers

engine::NavMeshAgent* BaseEnemy::agent() const {
    return mAgent.get();
}

EyeArea* BaseEnemy::eyes() const {
    return eyes_.get();
}

void BaseEnemy::setAction(int value) {
    if (engine::Animator* a = animator_.get()) a->SetInteger(names::kActionParam, value);
}

int BaseEnemy::action() const {
    engine::Animator* a = animator_.get();
    // Without an animator the result is -1, which differs from the actions 0 to 3 set in this
    // class.
    return a ? a->GetInteger(names::kActionParam) : -1;
}

void BaseEnemy::setAnimSpeed(float speed) {
    if (engine::Animator* a = animator_.get()) a->speed = speed;
}

void BaseEnemy::setDestination(const vec3& p) {
    if (engine::NavMeshAgent* a = agent()) a->SetDestination(p);
}

void BaseEnemy::stop() {
    // Halts by making the guard's own position the destination; the agent stays enabled and takes
    // the next one as usual.
    setDestination(transform().position());
}

vec3 BaseEnemy::facing() const {
    return transform().forward();
}

void BaseEnemy::setFacing(const vec3& f) {
    const vec3 n = math::Normalize(f);
    // A zero direction keeps the current rotation. It can arise in blendFacing: halfway between
    // two opposite directions the sum cancels out.
    if (n != vec3(0)) transform().SetRotation(math::LookRotation(n));
}

void BaseEnemy::blendFacing(const vec3& goal, float k) {
    const vec3 f = facing();
    // The share is capped at 1, so a long frame lands on the goal instead of swinging past it.
    // With k = 10 and a frame of 0.02 seconds it is 0.2.
    setFacing(f + (goal - f) * std::min(1.0f, engine::Time::deltaTime() * k));
}

float BaseEnemy::arrivalSlack() const {
    engine::NavMeshAgent* a = agent();
    // A stopping distance of 0.5 and a radius of 0.4 give 1.3; without an agent there is no slack.
    return a ? a->stoppingDistance + 2.0f * a->radius : 0.0f;
}

}  // namespace game
