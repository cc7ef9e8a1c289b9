/*
 * Gives the enemy a randomly numbered model and walks it round a closed route of points. Awake
 * attaches the model and reports route faults, patroll moves the destination on at each arrival,
 * and toIdle starts the route over. Points are read through one checked accessor, so a gap in the
 * route yields null and not a bad access.
 */
#include "game/patroll_enemy.h"

#include <string>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "game/gameplay_names.h"
#include "game/gameplay_services.h"

namespace game {

void PatrollEnemy::Awake() {
    PatrolEnemyIndex = engine::Random::Global().Range(1, 5);
    const std::string path =
        std::string(services::ContentVariant() == 1 ? names::kGuardModelFolderA : names::kGuardModelFolderB) +
        std::to_string(PatrolEnemyIndex);
    if (const engine::Template* t = engine::Resources::Load(path)) {
        if (engine::GameObject* model = engine::Instantiate(*t, &transform(), false)) {
            (void)model;
            // The enemy's own animator stays in charge and takes the avatar of the model's
            // animator. The model is expected as the last child, so nothing else may be added
            // under this node in between.
            engine::Animator* own = GetComponent<engine::Animator>();
            engine::Transform* last =
                transform().childCount() > 0 ? transform().GetChild(transform().childCount() - 1) : nullptr;
            engine::Animator* modelAnimator =
                last ? last->gameObject().GetComponent<engine::Animator>() : nullptr;
            if (own && modelAnimator)
                own->SetAvatar(modelAnimator->avatar());
            else
                engine::Log::Error("PatrollEnemy '", gameObject().name(), "': no animator to drive model ",
                                   path);
        }
    }
    transform().SetLocalScale(engine::vec3(1));
    // A faulty route is only logged; the enemy still comes to life.
    if (const std::string fault = RouteFault(); !fault.empty())
        engine::Log::Error("PatrollEnemy '", gameObject().name(), "': ", fault);
    comingToLife();
    CurState = State::Patroll;
}

std::string PatrollEnemy::RouteFault() const {
    if (PatrollPoint.empty()) return "no patrol point";
    for (size_t i = 0; i < PatrollPoint.size(); ++i)
        if (!PatrollPoint[i]) return "patrol point [" + std::to_string(i) + "] is not set";
    return {};
}

engine::Transform* PatrollEnemy::point(int index) const {
    if (index < 0 || index >= static_cast<int>(PatrollPoint.size())) return nullptr;
    return PatrollPoint[static_cast<size_t>(index)].get();
}

// Idling means patrolling for this enemy: it heads for the first point again, wherever the route
// was broken off.
void PatrollEnemy::toIdle() {
    CurState = State::Patroll;
    mPatrolIndex = 0;
    if (engine::Transform* p = point(0)) setDestination(p->position());
    setAction(1);
}

void PatrollEnemy::patroll() {
    engine::Transform* p = point(mPatrolIndex);
    // Also covers an empty route, so the remainder below never divides by zero.
    if (!p) return;
    engine::vec3 d = p->position() - transform().position();
    // Height is left out, so a point above or below the ground can still be reached.
    d.y = 0;
    if (glm::length(d) > arrivalSlack()) return;
    // After the last point comes the first: with three points, index 2 is followed by 0. A single
    // point follows itself.
    mPatrolIndex = (mPatrolIndex + 1) % static_cast<int>(PatrollPoint.size());
    if (engine::Transform* next = point(mPatrolIndex)) setDestination(next->position());
}

}  // namespace game
