/*
 * Fills weapon points and handles their pickup. Each point lists itself in AllWeaponPoints on
 * Awake; RandomWeapon then walks that list, letting choose set Type from the unlocked weapons and
 * Load put up the matching model, so it has to run after the points have woken. A touch arrives at
 * OnTrigger, which credits ammunition to the running LevelController, finishes the weapon's guide,
 * passes the weapon to the player and destroys the point.
 */
#include "game/scene_prop_item.h"

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "game/agent_manager.h"
#include "game/level_controller.h"
#include "game/level_names.h"
#include "game/level_services.h"
#include "game/player_controller.h"

namespace game {

using engine::Log;

std::vector<engine::Ref<ScenePropItem>> ScenePropItem::AllWeaponPoints;

namespace {

// The result is the last part of the model's resource path in Load, so these strings must match
// the resource names.
const char* WeaponName(WeaponType t) {
    switch (t) {
        case WeaponType::Knife:
            return "Knife";
        case WeaponType::Gun:
            return "Gun";
        case WeaponType::Rifle:
            return "Rifle";
        default:
            return "Empty";
    }
}

WeaponType BestUnlocked(const AgentManager& a) {
    if (a.IsRifleUnlocked()) return WeaponType::Rifle;
    if (a.IsGunUnlocked()) return WeaponType::Gun;
    if (a.IsKnifeUnlocked()) return WeaponType::Knife;
    return WeaponType::Empty;
}

bool GuideShown(const AgentManager& a, WeaponType t) {
    switch (t) {
        case WeaponType::Rifle:
            return a.IsRifleGuideShown();
        case WeaponType::Gun:
            return a.IsGunGuideShown();
        default:
            return a.IsKnifeGuideShown();
    }
}

}  // namespace

void ScenePropItem::Awake() {
    AllWeaponPoints.emplace_back(this);
}

void ScenePropItem::RandomWeapon() {
    // Loading destroys and instantiates objects; the list is walked by index and emptied at the end.
    for (size_t i = 0; i < AllWeaponPoints.size(); ++i) {
        // A point destroyed since its Awake leaves a null reference and is skipped.
        if (ScenePropItem* point = AllWeaponPoints[i].get()) {
            point->choose();
            point->Load();
        }
    }
    AllWeaponPoints.clear();
}

void ScenePropItem::Reload() {
    choose();
    Load();
}

void ScenePropItem::choose() {
    const AgentManager& agents = AgentManager::Instance();
    const WeaponType best = BestUnlocked(agents);
    if (best == WeaponType::Empty) return;  // nothing unlocked: the template's weapon stays
    if (!IsFirst) {
        // Relies on the numeric order of WeaponType: the + 1 lets the draw reach best itself, so
        // reordering the enum changes what a point can offer.
        Type = static_cast<WeaponType>(engine::Random::Global().Range(0, static_cast<int>(best) + 1));
        return;
    }
    Type = best;
    if (GuideShown(agents, best)) return;
    PlayerController* player = level_services::Player();
    if (!player) {
        Log::Error("ScenePropItem '", name(), "': no player to draw the guide arrow from");
        return;
    }
    const engine::vec3 from = player->transform().position();
    const engine::vec3 d = transform().position() - from;
    level_services::CreateArrow(from, engine::math::Normalize(d), glm::length(d));
}

// Children are removed from the last down because SetParent(nullptr) takes each one out of the
// list: with three children, indices 2, 1 and 0 stay valid.
void ScenePropItem::Load() {
    // A point re-rolled to Empty must not keep showing (and handing out) its earlier weapon.
    for (int i = transform().childCount() - 1; i >= 0; --i) {
        engine::GameObject& child = transform().GetChild(i)->gameObject();
        child.SetActive(false);
        child.transform().SetParent(nullptr);
        engine::Destroy(&child);
    }
    if (Type == WeaponType::Empty) return;
    const std::string path = std::string(level_names::kWeaponPickupFolder) + WeaponName(Type);
    const engine::Template* t = engine::Resources::Load(path);
    if (!t) {
        Log::Error("ScenePropItem '", name(), "': no weapon model '", path, "'");
        return;
    }
    if (engine::GameObject* model = engine::Instantiate(*t, &transform(), false))
        model->transform().SetLocalPosition({0, 1, 0});
}

void ScenePropItem::OnTrigger() {
    AgentManager& agents = AgentManager::Instance();
    LevelController* level = LevelController::Instance.get();
    // In a Kill level a rifle pickup adds 5 + 99 = 104 to RifleNum, elsewhere 5.
    const int killBonus = level && level->type == LevelController::LevelType::Kill ? 99 : 0;
    // The counter is passed as a pointer to member, so one lambda serves all three weapons and the
    // null check on level sits in one place.
    auto add = [&](int LevelController::*counter, int amount) {
        if (level)
            level->*counter += amount + killBonus;
        else
            Log::Error("ScenePropItem '", name(), "': no running level to add ammunition to");
    };
    switch (Type) {
        case WeaponType::Knife:
            if (agents.IsKnifeUnlocked()) {
                add(&LevelController::KnifeNum, 1);
                agents.KnifeGuideFinish();
            }
            break;
        case WeaponType::Gun:
            if (agents.IsGunUnlocked()) {
                add(&LevelController::GunNum, 3);
                agents.GunGuideFinish();
            }
            break;
        case WeaponType::Rifle:
            if (agents.IsRifleUnlocked()) {
                add(&LevelController::RifleNum, 5);
                agents.RifleGuideFinish();
            }
            break;
        case WeaponType::Empty:
            break;
    }
    // The arrow is drawn in choose for a point with IsFirst set, so only such a point takes it
    // down.
    if (IsFirst) level_services::HideArrow();
    if (PlayerController* player = level_services::Player()) player->OnGetWeapon(Type);
    gameObject().SetActive(false);
    engine::Destroy(&gameObject());
}

}  // namespace game
