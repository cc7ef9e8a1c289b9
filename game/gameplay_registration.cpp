/*
 * Ties component classes to the texts by which templates create them, set their fields and call
 * their methods. RegisterGameplayComponents makes one builder per component and chains its fields
 * and methods onto it; the guard kinds first pass theirs through GuardFields for the part they
 * share. The quoted texts are a contract with the template data: a C++ member can be renamed
 * freely, but its text must keep its exact spelling.
 */
#include "game/gameplay_registration.h"

#include "engine/anim/animation_curve.h"
#include "engine/render/material_library.h"
#include "engine/scene/component_registry.h"
#include "game/attack_area.h"
#include "game/base_enemy.h"
#include "game/bullet.h"
#include "game/cam_anim.h"
#include "game/cam_size_anim.h"
#include "game/camera_effect.h"
#include "game/camera_follow.h"
#include "game/camera_rotator.h"
#include "game/color_change_anim.h"
#include "game/color_change_obj.h"
#include "game/color_change_obj_crawl.h"
#include "game/eye_area.h"
#include "game/hiding_obj.h"
#include "game/idle_enemy.h"
#include "game/level_camera.h"
#include "game/look_around_enemy.h"
#include "game/patroll_enemy.h"
#include "game/player_controller.h"
#include "game/spy_cam.h"
#include "game/wall_fader.h"

// Maps the names of the player's states to their numbers. The numbers are written by hand, so a
// state added to or moved within PlayerController::State needs the same change here. The table is
// built at the first call and shared by later ones.
template <>
struct engine::EnumNames<game::PlayerController::State> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {
            {"Wait", 0},         {"Idle", 1},  {"Moving", 2}, {"Attacking", 3}, {"Hiding", 4},
            {"ColorChanged", 5}, {"Crawl", 6}, {"Dead", 7},   {"Win", 8}};
        return t;
    }
};

namespace game {

namespace {

// The guard core's fields and by-name methods, registered on each kind (members of the base class
// converted to members of the kind).
template <class T>
void GuardFields(engine::ComponentRegistry::Builder<T>& b) {
    // The address of an inherited member has the base class's type even when taken for a derived
    // kind, so it is cast to a member of T to fit Builder<T>. The cast compiles only for a T
    // derived from BaseEnemy. This helper takes float fields only; a shared field of another type
    // needs a helper of its own.
    auto f = [](float BaseEnemy::*m) { return static_cast<float T::*>(m); };
    // The same conversion for methods, limited to those that take no arguments and return nothing.
    auto m = [](void (BaseEnemy::*fn)()) { return static_cast<void (T::*)()>(fn); };
    b.Field("Angle", f(&BaseEnemy::Angle))
        .Field("Radius", f(&BaseEnemy::Radius))
        .Field("Speed", f(&BaseEnemy::Speed))
        .Field("GunFireWakeDistance", f(&BaseEnemy::GunFireWakeDistance))
        .Field("BreakWakeDistance", f(&BaseEnemy::BreakWakeDistance))
        .Field("StepNearDistance", f(&BaseEnemy::StepNearDistance))
        .Method("toTurnToSpyCam", m(&BaseEnemy::toTurnToSpyCam))
        .Method("toRunToSpyCam", m(&BaseEnemy::toRunToSpyCam))
        .Method("onEnemyDead", m(&BaseEnemy::onEnemyDead))
        .Method("PlayerAttackedByKnife", m(&BaseEnemy::PlayerAttackedByKnife))
        .Method("OnKnifeKillOver", m(&BaseEnemy::OnKnifeKillOver));
}

}  // namespace

void RegisterGameplayComponents(engine::ComponentRegistry& r) {
    // The methods at the end of this chain are reached by text, so a search for C++ callers may
    // miss their uses. Removing one here cuts off its callers by name without a compile error.
    r.Register<PlayerController>("PlayerController")
        .Field("Forward", &PlayerController::Forward)
        .Field("Right", &PlayerController::Right)
        .Field("HideTouchDistance", &PlayerController::HideTouchDistance)
        .Field("MaxSpeed", &PlayerController::MaxSpeed)
        .Field("WeaponPoint", &PlayerController::WeaponPoint)
        .Field("KeyPoint", &PlayerController::KeyPoint)
        .Field("AttackCircle", &PlayerController::AttackCircle)
        .Field("OringinColor", &PlayerController::OringinColor)
        .Field("ControllFactor", &PlayerController::ControllFactor)
        .Field("cooldown", &PlayerController::cooldown)
        .Method("startAttack", &PlayerController::startAttack)
        .Method("Step", &PlayerController::Step)
        .Method("KnifeKill", &PlayerController::KnifeKill)
        .Method("EnemyAttackedByKnife", &PlayerController::EnemyAttackedByKnife)
        .Method("GunShoot", &PlayerController::GunShoot)
        .Method("RifleShoot", &PlayerController::RifleShoot)
        .Method("OnAttackOver", &PlayerController::OnAttackOver);
    // Field names belong to their component: Num, Radius, Red and Green appear again on EyeArea
    // with members of that class.
    r.Register<AttackArea>("AttackArea")
        .Field("Num", &AttackArea::Num)
        .Field("Radius", &AttackArea::Radius)
        .Field("Red", &AttackArea::Red)
        .Field("Green", &AttackArea::Green);
    r.Register<Bullet>("Bullet").Field("StartSpeed", &Bullet::StartSpeed).Field("Damage", &Bullet::Damage);

    // The builder is kept in a variable because GuardFields takes it by non-const reference, which
    // a temporary cannot bind to. The kind's own fields follow on the same builder.
    // GameManager::LoadLevel counts components of this class for the enemy number on screen.
    auto patrol = r.Register<PatrollEnemy>("PatrollEnemy");
    GuardFields(patrol);
    patrol.Field("PatrollPoint", &PatrollEnemy::PatrollPoint);
    // Carries the shared guard set plus the two angles and the turn time, which the other kinds do
    // not register.
    auto look = r.Register<LookAroundEnemy>("LookAroundEnemy");
    GuardFields(look);
    look.Field("LeftAngle", &LookAroundEnemy::LeftAngle)
        .Field("RightAngle", &LookAroundEnemy::RightAngle)
        .Field("TurnDuration", &LookAroundEnemy::TurnDuration);
    // This kind adds nothing of its own, but still needs the GuardFields call: registration of the
    // base members is repeated for each kind, not inherited.
    auto idle = r.Register<IdleEnemy>("IdleEnemy");
    GuardFields(idle);

    r.Register<EyeArea>("EyeArea")
        .Field("Num", &EyeArea::Num)
        .Field("Angle", &EyeArea::Angle)
        .Field("Radius", &EyeArea::Radius)
        .Field("Red", &EyeArea::Red)
        .Field("Green", &EyeArea::Green)
        .Field("NearRadius", &EyeArea::NearRadius)
        .Field("NearNum", &EyeArea::NearNum)
        .Field("NearAlpha", &EyeArea::NearAlpha)
        .Field("MinRedSeconds", &EyeArea::MinRedSeconds);
    r.Register<SpyCam>("SpyCam")
        .Field("AreaAngle", &SpyCam::AreaAngle)
        .Field("ForwardSimbal", &SpyCam::ForwardSimbal);

    // Speed is the change of the fade value per second: at 2, a full fade from 0 to 1 takes half a
    // second.
    r.Register<HidingObj>("HidingObj").Field("Speed", &HidingObj::Speed);
    r.Register<ColorChangeObj>("ColorChangeObj").Field("Color", &ColorChangeObj::Color);
    r.Register<ColorChangeObjCrawl>("ColorChangeObjCrawl")
        .Field("OringinColor", &ColorChangeObjCrawl::OringinColor);
    // BarParam is the name of the material float to move, so one component class can drive
    // different shaders; MatIndex and BarParam together select what is faded.
    r.Register<ColorChangeAnim>("ColorChangeAnim")
        .Field("MatIndex", &ColorChangeAnim::MatIndex)
        .Field("BarParam", &ColorChangeAnim::BarParam)
        .Field("Speed", &ColorChangeAnim::Speed);

    r.Register<CameraFollow>("CameraFollow")
        .Field("Target", &CameraFollow::Target)
        .Field("Following", &CameraFollow::Following);
    r.Register<CamAnim>("CamAnim")
        .Field("PosTarget", &CamAnim::PosTarget)
        .Field("ForwardTarget", &CamAnim::ForwardTarget)
        .Field("Duration", &CamAnim::Duration);
    // LoadLevel hands PlayOffset to CamAnim::ResetForLevel each time a level is loaded, so the
    // value belongs to the level's template and not to the camera's.
    r.Register<LevelCamera>("LevelCamera").Field("PlayOffset", &LevelCamera::PlayOffset);
    r.Register<WallFader>("WallFader")
        .Field("FadedAlpha", &WallFader::FadedAlpha)
        .Field("FadeSpeed", &WallFader::FadeSpeed);
    // Showing and hiding have separate curves and durations, so a template can tune one without
    // changing the other.
    r.Register<CamSizeAnim>("CamSizeAnim")
        .Field("ShowCurve", &CamSizeAnim::ShowCurve)
        .Field("HideCurve", &CamSizeAnim::HideCurve)
        .Field("ShowDuration", &CamSizeAnim::ShowDuration)
        .Field("HideDuration", &CamSizeAnim::HideDuration)
        .Field("SizeLow", &CamSizeAnim::SizeLow)
        .Field("SizeHigh", &CamSizeAnim::SizeHigh);
    r.Register<CameraEffect>("CameraEffect")
        .Field("postEffectMat", &CameraEffect::postEffectMat)
        .Field("BGColor", &CameraEffect::BGColor);
    r.Register<CameraRotator>("CameraRotator")
        .Field("FromEuler", &CameraRotator::FromEuler)
        .Field("ToEuler", &CameraRotator::ToEuler)
        .Field("Duration", &CameraRotator::Duration);
}

}  // namespace game
