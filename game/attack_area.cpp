/*
 * Sizes the range circle to the weapon's reach and tints its material red or green as an enemy is
 * found or lost.
 */
#include "game/attack_area.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "game/gameplay_names.h"

namespace game {

void AttackArea::Start() {
    OnLoseEnemy();
}

void AttackArea::SetRadius(float radius) {
    Radius = radius;
    // Dividing by the parent's scale cancels it: radius 8 under a parent scaled by 2 gives 8 x 0.2
    // / 2 = 0.8.
    engine::vec3 parentScale(1);
    if (engine::Transform* p = transform().parent()) parentScale = p->localScale();
    auto axis = [&](float s) {
        if (s == 0) {
            engine::Log::Error("AttackArea '", gameObject().name(), "': parent scale 0 on an axis");
            return 0.0f;
        }
        return radius * 0.2f / s;
    };
    transform().SetLocalScale({axis(parentScale.x), axis(parentScale.y), axis(parentScale.z)});
}

void AttackArea::OnLoseEnemy() {
    found_ = false;
    setColor(Green);
}

void AttackArea::OnFindEnemy() {
    found_ = true;
    setColor(Red);
}

void AttackArea::setColor(const engine::Color& c) {
    engine::MeshRenderer* r = GetComponent<engine::MeshRenderer>();
    // Without a renderer or material the tint is skipped, but found_ has already changed.
    if (engine::Material* m = r ? r->material() : nullptr) m->SetColor(names::kColorProp, c);
}

}  // namespace game
