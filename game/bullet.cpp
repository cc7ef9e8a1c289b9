/*
 * Makes shots and settles what they strike. CreateBullet places the bullet and its flash and gives
 * the body its velocity. From then on FixedUpdate ages the shot and casts a ray along the coming
 * step, while physics contacts arrive through OnTriggerEnter. Both routes end in hit, where done_
 * lets a single strike count.
 */
#include "game/bullet.h"

#include "engine/core/log.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "game/base_enemy.h"
#include "game/game_layers.h"
#include "game/gameplay_names.h"
#include "game/level_controller.h"
#include "game/player_controller.h"

namespace game {

namespace math = engine::math;

// The length of direction has no effect on speed: it is normalised, and StartSpeed alone scales
// it. The flash depends only on its own template, so it is made even when the bullet could not be.
void Bullet::CreateBullet(const engine::vec3& position, const engine::vec3& direction, int damage,
                          engine::GameObject* target) {
    // The resource cache keeps both templates after the first shot.
    const engine::Template* BulletTemp = engine::Resources::Load(names::kBulletPath);
    const engine::Template* BulletFireTemp = engine::Resources::Load(names::kMuzzleFlashPath);
    const engine::vec3 dir = math::Normalize(direction);
    const engine::quat facing = math::LookRotation(dir);
    // Shots belong to the level they were fired in and go with it; with no level they stand at the root.
    LevelController* level = LevelController::Instance.get();
    if (!level) engine::Log::Warning("Bullet: no running level; the shot is made at the scene root");
    engine::Transform* parent = level ? &level->transform() : nullptr;
    if (BulletTemp) {
        if (engine::GameObject* go = engine::Instantiate(*BulletTemp, position, facing, parent)) {
            Bullet* b = go->GetComponent<Bullet>();
            if (!b) {
                engine::Log::Error("Bullet template '", names::kBulletPath, "' has no Bullet");
                // Without a Bullet component no lifetime check would ever remove this object, so
                // it goes at once.
                engine::Destroy(go);
            } else {
                b->Damage = damage;
                b->Target = target;
                if (engine::Rigidbody* body = go->GetComponent<engine::Rigidbody>())
                    body->SetVelocity(dir * b->StartSpeed);
            }
        }
    }
    if (BulletFireTemp) engine::Instantiate(*BulletFireTemp, position, facing, parent);
}

void Bullet::Start() {
    age_ = 0;
}

void Bullet::FixedUpdate() {
    if (done_) return;
    const float dt = engine::Time::fixedDeltaTime();
    age_ += dt;
    if (age_ >= kLifetime) {
        done_ = true;
        engine::Destroy(&gameObject());
        return;
    }
    // The path of the coming step: whatever it crosses is hit before the body moves through it.
    engine::Rigidbody* body = GetComponent<engine::Rigidbody>();
    const engine::vec3 v = body ? body->velocity() : transform().forward() * StartSpeed;
    // The distance covered in one physics step: at 50 m/s and a 0.02 s step the ray is 1 m long,
    // enough to meet a wall far thinner than that.
    const float len = glm::length(v) * dt;
    if (len <= 0) return;
    engine::RaycastHit rh;
    if (engine::Physics::Raycast(transform().position(), math::Normalize(v), len, layers::BulletMask(), rh) &&
        rh.gameObject)
        hit(*rh.gameObject);
}

void Bullet::OnTriggerEnter(engine::GameObject& other) {
    // Contacts pass the same layer mask as the ray, so both routes agree on what can be hit.
    if (!(layers::BulletMask() & engine::LayerBit(other.layer()))) return;
    // Trigger volumes do not stop a shot; it flies on through them.
    if (engine::Collider* c = other.GetComponent<engine::Collider>(); c && c->isTrigger()) return;
    hit(other);
}

void Bullet::hit(engine::GameObject& other) {
    if (done_) return;
    // Set before anything else happens, because the ray and a contact can report the same guard;
    // without the flag it would take Damage twice.
    done_ = true;
    engine::Log::Debug("Bullet hit '", other.name(), "'");
    if (BaseEnemy* e = other.GetComponent<BaseEnemy>()) {
        e->OnAttackByPlayer(Damage);
        // The player is told only about struck guards; any other object just ends the shot.
        if (PlayerController* p = PlayerController::Get()) p->OnBulletHit();
    }
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
}

}  // namespace game
