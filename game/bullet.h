#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/scene/game_object.h"

namespace engine {
class Template;
}

namespace game {

// A shot of the gun or rifle. It flies straight, sweeps each physics step's path for guards and solid
// geometry so that it cannot pass through thin walls, and expires after its lifetime.
class Bullet : public engine::Component {
  public:
    static constexpr float kLifetime = 2.0f;

    engine::Ref<engine::GameObject> Target;
    int Damage = 0;
    float StartSpeed = 50.0f;

    static void CreateBullet(const engine::vec3& position, const engine::vec3& direction, int damage,
                             engine::GameObject* target);

    void Start() override;
    void FixedUpdate() override;
    void OnTriggerEnter(engine::GameObject& other) override;
    void OnCollisionEnter(engine::GameObject& other) override { OnTriggerEnter(other); }

  private:
    void hit(engine::GameObject& other);
    float age_ = 0;
    bool done_ = false;
};

}  // namespace game
