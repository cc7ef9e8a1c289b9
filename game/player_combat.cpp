// PlayerController: target choice, strikes, shots and the weapon in hand.
#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "game/attack_area.h"
#include "game/base_enemy.h"
#include "game/bullet.h"
#include "game/game_layers.h"
#include "game/gameplay_names.h"
#include "game/gameplay_services.h"
#include "game/player_controller.h"

namespace game {

using engine::vec3;
namespace math = engine::math;

namespace {
vec3 Horizontal(vec3 v) {
    v.y = 0;
    return v;
}
}  // namespace

// A value other than the three weapons leaves CurWeaponState alone, but the hand model is still
// rebuilt.
void PlayerController::SetCurWeapon(WeaponType propType) {
    if (propType == WeaponType::Knife || propType == WeaponType::Gun || propType == WeaponType::Rifle)
        CurWeaponState = propType;
    loadWeapon();
}

void PlayerController::CancelWeapon() {
    CurWeaponState = WeaponType::Empty;
    loadWeapon();
}

void PlayerController::OnGetWeapon(WeaponType weaponType) {
    services::GameUIOnGetWeapon(weaponType);
}

// Rebuilds the hand model from CurWeaponState, so callers set that field first.
void PlayerController::loadWeapon() {
    engine::Transform* wp = WeaponPoint.get();
    if (wp) {
        // Counts down because detaching a child shortens the list being walked. Detaching before
        // Destroy leaves WeaponPoint empty for the new model, which shoot later takes as child 0.
        for (int i = wp->childCount() - 1; i >= 0; --i) {
            engine::Transform* child = wp->GetChild(i);
            child->SetParent(nullptr);
            engine::Destroy(&child->gameObject());
        }
    } else {
        engine::Log::Error("PlayerController '", gameObject().name(), "': no WeaponPoint");
    }
    // Must run before the switch, whose Empty case returns early: the circle has to be hidden for
    // an empty hand too.
    setRangeCircleForWeapon();
    const char* path = nullptr;
    switch (CurWeaponState) {
        case WeaponType::Knife:
            path = names::kKnifeHandPath;
            break;
        case WeaponType::Gun:
            path = names::kGunHandPath;
            break;
        case WeaponType::Rifle:
            path = names::kRifleHandPath;
            break;
        default:
            return;
    }
    if (!wp) return;
    const engine::Template* t = engine::Resources::Load(path);
    if (!t) return;
    if (engine::GameObject* hand = engine::Instantiate(*t, wp, false)) {
        hand->transform().SetLocalPosition(vec3(0));
        hand->transform().SetLocalRotation(engine::quat(1, 0, 0, 0));
    }
}

// The circle gets the same weaponRadius that attackCheck measures with, so the range shown matches
// the range that can trigger a strike.
void PlayerController::setRangeCircleForWeapon() {
    AttackArea* circle = AttackCircle.get();
    if (!circle) return;
    if (CurWeaponState == WeaponType::Empty) {
        circle->gameObject().SetActive(false);
        return;
    }
    circle->gameObject().SetActive(true);
    circle->SetRadius(weaponRadius());
}

// Picks the nearest enemy in range, tests two rays towards it and, if neither is blocked, starts a
// strike. idle and moving call it as their last step, so the state it sets is the one that stays.
void PlayerController::attackCheck() {
    if (CurWeaponState == WeaponType::Empty) return;
    const float radius = weaponRadius();
    const vec3 p = transform().position();
    BaseEnemy* target = nullptr;
    float best = 10000.0f;
    for (const engine::Ref<BaseEnemy>& ref : BaseEnemy::AllEnemys) {
        BaseEnemy* e = ref.get();
        if (!e) continue;
        const float d = glm::distance(e->transform().position(), p);
        // The range test includes height. From the origin with a radius of 5, an enemy at (3, 0,
        // 4) is at distance 5 and qualifies; one at (3, 2, 4) is at about 5.39 and does not.
        if (d <= radius && d < best) {
            best = d;
            target = e;
        }
    }
    if (!target) return;
    if (mLastStruck == target) return;

    const vec3 flat = Horizontal(target->transform().position() - p);
    const vec3 dir = math::Normalize(flat);
    const float len = glm::length(flat);
    engine::RaycastHit hit;
    // This ray starts one unit up and leaves the state untouched when blocked; the lower one that
    // follows puts the player in idle instead. Both are as long as the horizontal gap to the
    // target.
    if (engine::Physics::Raycast(p + math::Up(), dir, len, layers::AimMask(), hit)) return;
    if (engine::Physics::Raycast(p, dir, len, layers::StrikeMask(), hit)) {
        toIdle();
        return;
    }
    // The target is kept because the strike lands later, in EnemyAttackedByKnife or shoot.
    // startAttack is called by name, so renaming it means changing the string below too.
    mTarget = target;
    CurState = State::Attacking;
    setAction(standingAction());
    Invoke("startAttack", 0.05f);
}

// Each strike pose is the weapon's standingAction plus one: 8 to 9, 10 to 11, 12 to 13. If the
// hand was emptied during the delay, the pose stays as it is.
void PlayerController::startAttack() {
    switch (CurWeaponState) {
        case WeaponType::Knife:
            setAction(9);
            break;
        case WeaponType::Gun:
            setAction(11);
            break;
        case WeaponType::Rifle:
            setAction(13);
            break;
        default:
            break;
    }
}

void PlayerController::attacking() {
    if (BaseEnemy* t = mTarget.get()) {
        const vec3 d = math::Normalize(Horizontal(t->transform().position() - transform().position()));
        vec3 f = transform().forward();
        // The blend factor is clamped to 1: a longer step must not overshoot the target direction.
        const float k = std::min(1.0f, 50.0f * engine::Time::fixedDeltaTime());
        // With a physics step of 0.01 seconds k is 0.5 and half the remaining difference is
        // covered; from 0.02 seconds up k is 1 and the body faces the target at once.
        f = f + (d - f) * k;
        faceAlong(f);
    }
    velocityUpdate();
}

void PlayerController::KnifeKill() {
    if (CurState != State::Attacking) return;
    // Remembered at the swing, before the blow lands, so that attackCheck does not start on the
    // same enemy again.
    mLastStruck = mTarget;
    setAction(9);
}

void PlayerController::EnemyAttackedByKnife() {
    // A player caught during the swing stays caught: the blow neither lands nor brings him back.
    if (CurState == State::Dead || CurState == State::Win) return;
    // A target that died meanwhile takes no damage; the counter and the return to idle still run.
    if (BaseEnemy* t = mTarget.get()) t->OnAttackByPlayer(mAttack);
    int& knives = services::AmmoCounter(WeaponType::Knife);
    knives -= 1;
    services::GameUIOnWeaponUsed(WeaponType::Knife);
    endStrike(knives, WeaponType::Knife);
}

void PlayerController::GunShoot() {
    if (CurState != State::Attacking) return;
    shoot(WeaponType::Gun);
}

void PlayerController::RifleShoot() {
    if (CurState != State::Attacking) return;
    shoot(WeaponType::Rifle);
    engine::Log::Debug("PlayerController: rifle shot");
}

void PlayerController::shoot(WeaponType weapon) {
    if (CurWeaponState != weapon) {
        // The weapon bar switched weapons between the strike's start and its shot: the strike went
        // with the weapon that left the hand, so nothing fires from the new one and nothing is spent.
        engine::Log::Debug("PlayerController: a shot after a switch to another weapon; nothing fired");
        toIdle();
        return;
    }
    // Set after the weapon check, so a cancelled shot does not bar its target from the next
    // attackCheck.
    mLastStruck = mTarget;
    BaseEnemy* t = mTarget.get();
    engine::Transform* wp = WeaponPoint.get();
    engine::Transform* hand = wp && wp->childCount() > 0 ? wp->GetChild(0) : nullptr;
    engine::Transform* muzzle = hand ? hand->Find(names::kMuzzleChild) : nullptr;
    bool fired = false;
    if (!t) {
        engine::Log::Debug("PlayerController: the shot's target is gone; nothing fired");
    } else if (!muzzle) {
        engine::Log::Error("PlayerController: the hand model has no '", names::kMuzzleChild, "' child");
    } else {
        const vec3 from = muzzle->position();
        const vec3 dir = math::Normalize(Horizontal(t->transform().position() - from));
        Bullet::CreateBullet(from, dir, mAttack, &t->gameObject());
        fired = true;
    }
    int& counter = services::AmmoCounter(weapon);
    // A round is spent even when no bullet left for want of a target or muzzle, but then no enemy
    // is told of a shot.
    counter -= 1;
    services::GameUIOnWeaponUsed(weapon);
    if (fired) {
        const vec3 p = transform().position();
        for (const engine::Ref<BaseEnemy>& e : BaseEnemy::Snapshot())
            if (BaseEnemy* g = e.get()) g->OnGunShoot(p);
    }
    if (weapon == WeaponType::Rifle) engine::Log::Debug("PlayerController: rifle ammunition ", counter);
    endStrike(counter, weapon);
}

// The hand is emptied before toIdle, which takes its pose from CurWeaponState. When the last gun
// round brings the counter from 1 to 0, the weapon becomes Empty and the pose 0; in the other
// order the pose would be 10.
void PlayerController::endStrike(int counter, WeaponType used) {
    if (counter <= 0 && CurWeaponState == used) {
        CurWeaponState = WeaponType::Empty;
        loadWeapon();
    }
    toIdle();
}

void PlayerController::OnAttackOver() {
    if (CurState == State::Dead || CurState == State::Win) return;
    toIdle();
}

}  // namespace game
