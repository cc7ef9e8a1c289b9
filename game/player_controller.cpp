/*
 * Runs the player's state machine: FixedUpdate calls the handler that matches CurState, and the
 * handler moves, turns and poses the body. The input methods just store the stick, which the
 * handlers read on the next physics step. Entering or leaving cover, a wall or a crawl zone
 * changes CurState together with the body layer, the camouflage and the visible meshes, so these
 * have to be kept in step. idle and moving also look for a target and may switch to Attacking.
 * Awake has to come first, because it fetches the body and animator and records the mesh colours
 * used for repainting.
 */
#include "game/player_controller.h"

#include <cmath>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/physics/physics.h"
#include "engine/physics/rigidbody.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "game/attack_area.h"
#include "game/base_enemy.h"
#include "game/color_change_anim.h"
#include "game/color_change_obj.h"
#include "game/color_change_obj_crawl.h"
#include "game/game_layers.h"
#include "game/gameplay_names.h"
#include "game/gameplay_services.h"
#include "game/hiding_obj.h"
#include "game/hostage.h"

namespace game {

using engine::vec2;
using engine::vec3;
namespace math = engine::math;

engine::Ref<PlayerController> PlayerController::Instance;

PlayerController::PlayerController() : key(names::kNoKey) {}

void PlayerController::Awake() {
    Instance = this;
    body_ = GetComponent<engine::Rigidbody>();
    animator_ = GetComponent<engine::Animator>();
    if (!body_) engine::Log::Error("PlayerController '", gameObject().name(), "': no Rigidbody on the root");
    if (!animator_)
        engine::Log::Error("PlayerController '", gameObject().name(), "': no Animator on the root");
    // Emptied first so that a second Awake leaves no outdated entries; ownColour returns the first
    // match it finds.
    ownColours_.clear();
    for (engine::MeshRenderer* r : bodyMeshes(true))
        if (const engine::Material* m = r->sharedMaterial())
            ownColours_.emplace_back(r, m->GetColor(names::kColorProp));
}

void PlayerController::Start() {
    mHp = 15;
    mAttack = 3;
    mMaxHp = 15;
    services::RemovePlayerHud();
    services::AddPlayerHud(gameObject());
    // Leaves Wait, in which FixedUpdate runs no movement handler and the stick has no effect.
    toIdle();
}

void PlayerController::OnDestroy() {
    // A newer player may already have put itself into Instance in its own Awake; that reference
    // must survive the end of this one.
    if (Instance == this) Instance.reset();
}

// ---------------------------------------------------------------- input

void PlayerController::StartMove() {
    mPressing = true;
}

void PlayerController::SetMoving(vec2 screenDelta) {
    // A drag reported after EndMove is dropped, so it cannot leave input behind.
    if (mPressing) mMoveInput = screenDelta;
}

void PlayerController::EndMove() {
    // Cleared along with mPressing because attacking calls velocityUpdate without checking
    // mPressing; leftover input would go on pushing the body during a strike.
    mMoveInput = vec2(0);
    mPressing = false;
}

bool PlayerController::IsHiding() const {
    switch (CurState) {
        case State::Idle:
        case State::Moving:
        case State::Attacking:
            return false;
        // Wait, Dead and Win count as hidden too, so IsUndetectable also holds before the start
        // and after a capture or a win.
        default:
            return true;
    }
}

bool PlayerController::IsActiveAndMoving() const {
    return CurState == State::Moving || CurState == State::Attacking;
}

// ---------------------------------------------------------------- physics step

void PlayerController::FixedUpdate() {
    recordTrail();
    updateReviveShield();
    switch (CurState) {
        case State::Idle:
            idle();
            break;
        case State::Moving:
            moving();
            break;
        case State::Attacking:
            attacking();
            break;
        case State::Hiding:
            hiding();
            break;
        case State::ColorChanged:
            colorChanged();
            break;
        case State::Crawl:
            crawl();
            break;
        case State::Wait:
        case State::Dead:
        case State::Win:
            stopLoopSounds();
            break;
    }
    // CurState is read again because the handler may have changed it: when attackCheck starts a
    // strike from moving, the walk sound stops in the same step.
    if (CurState != State::Moving) stopLoopSounds();
}

void PlayerController::recordTrail() {
    vec3 p = transform().position();
    // A last position of exactly zero stands for "nothing recorded yet". After that a point is
    // added only on movement, so followers keep their distance while the player stands still.
    const bool unset = mLastTrailPos == vec3(0);
    const vec3 d = p - mLastTrailPos;
    const bool moved = std::fabs(d.x) > 1e-5f || std::fabs(d.y) > 1e-5f || std::fabs(d.z) > 1e-5f;
    if (!unset && !moved) return;
    trail.push_front(p);
    mLastTrailPos = p;
    for (size_t i = 0; i < hostages.size(); ++i) {
        Hostage* h = hostages[i].get();
        if (!h) continue;
        // Each follower aims ten recorded points further back than the one before it. With 15
        // points, follower 0 gets trail[10], while follower 1 would need index 20 and gets the
        // oldest, trail[14].
        const size_t index = 10 * (i + 1);
        // Too short a trail for this follower: it walks to the oldest point recorded.
        h->target = index < trail.size() ? trail[index] : trail.back();
    }
}

vec3 PlayerController::velocityUpdate() {
    engine::Rigidbody* body = body_.get();
    vec3 current = body ? body->velocity() : vec3(0);
    // Input adds to the current velocity, so speed builds up until the cap. With the default axes
    // and factor and input (0, 1), a body at rest gets (0, 0, -10); if it still has that speed on
    // the next step, the sum (0, 0, -20) is cut to (0, 0, -12).
    vec3 v = Right * (mMoveInput.x * ControllFactor) + Forward * (mMoveInput.y * ControllFactor) + current;
    if (glm::length(v) > MaxSpeed) v = math::Normalize(v) * MaxSpeed;
    if (body) body->SetVelocity(v);
    return v;
}

void PlayerController::faceAlong(const vec3& dir) {
    // The body turns about the vertical only: a capsule tilted by a mostly vertical velocity (a step
    // of gravity at rest while the stick is centred) lies through the walls beside it.
    vec3 flat = dir;
    flat.y = 0;
    // With hardly any horizontal part there is no direction to face, so the last facing is kept. A
    // pure fall of (0, -0.2, 0) flattens to length 0 and ends here.
    if (glm::length(flat) <= 0.01f) return;
    vec3 n = math::Normalize(flat);
    if (n == vec3(0)) return;
    transform().SetRotation(math::LookRotation(n));
}

void PlayerController::idle() {
    if (mPressing && glm::length(mMoveInput) > 0) CurState = State::Moving;
    // Comes last so that a strike started here replaces Moving. It runs without stick input too,
    // so a standing player still fights.
    attackCheck();
}

void PlayerController::moving() {
    if (!mPressing) {
        toIdle();
        return;
    }
    vec3 v = velocityUpdate();
    const bool walking = glm::length(v) > 0.01f;
    if (walking) faceAlong(v);
    if (walking) {
        switch (CurWeaponState) {
            case WeaponType::Empty:
            case WeaponType::Knife:
                setAction(1);
                services::PlaySoundLoop(names::kWalkLoopSound);
                break;
            case WeaponType::Gun:
                setAction(15);
                services::PlaySoundLoop(names::kGunWalkLoopSound);
                break;
            case WeaponType::Rifle:
                setAction(14);
                services::PlaySoundLoop(names::kWalkLoopSound);
                break;
        }
    } else {
        setAction(standingAction());
        stopLoopSounds();
    }
    attackCheck();
}

void PlayerController::hiding() {
    if (mPressing) {
        vec3 v = velocityUpdate();
        if (glm::length(v) > 0.01f) faceAlong(v);
    }
    // Repeated on every step because LeaveHide switches the meshes on even when another cover
    // still holds the player; this switches them off again.
    paintOwnColours(false);
}

void PlayerController::colorChanged() {
    if (mPressing) {
        vec3 v = velocityUpdate();
        ColorChangeObj* wall = mCurWall.get();
        if (!wall) return;
        const vec3 p = transform().position();
        engine::RaycastHit hit;
        const vec3 dir = math::Normalize(wall->transform().position() - p);
        if (!engine::Physics::Raycast(p + math::Up() * 2.0f, dir, 5.0f, layers::DefaultMask(), hit)) return;
        if (hit.gameObject != &wall->gameObject() || std::fabs(hit.normal.y) >= 0.5f) return;
        faceAlong(hit.normal);
        // The sign tells which way along the wall the player moves. A normal of (0, 0, 1) and
        // movement along (1, 0, 0) cross to (0, 1, 0), so s is 1 and the pose 4; movement along
        // (-1, 0, 0) gives -1 and pose 5.
        const float s = glm::dot(glm::cross(hit.normal, math::Normalize(v)), math::Up());
        setAction(s > 0.9f ? 4 : 5);
        return;
    }
    // On release each moving pose goes to its own resting pose, 5 to 7 and 4 to 6. Other values
    // stay, including the -1 that action returns without an animator.
    const int a = action();
    if (a == 5)
        setAction(7);
    else if (a == 4)
        setAction(6);
}

void PlayerController::crawl() {
    if (mPressing) {
        vec3 v = velocityUpdate();
        if (glm::length(v) > 0.01f) faceAlong(v);
        setAction(glm::length(v) > 0 ? 3 : 2);
    } else {
        setAction(2);
    }
}

// ---------------------------------------------------------------- cover, camouflage, crawl

void PlayerController::Hide(HidingObj& ho) {
    if (CurState == State::Dead || CurState == State::Win) return;
    lightHaptic();
    engine::Ref<HidingObj> ref(&ho);
    if (std::find(mCovers.begin(), mCovers.end(), ref) == mCovers.end()) mCovers.push_back(ref);
    if (AttackArea* circle = AttackCircle.get()) circle->gameObject().SetActive(false);
    CurState = State::Hiding;
    for (engine::MeshRenderer* r : bodyMeshes(false)) r->gameObject().SetActive(false);
    if (engine::Transform* wp = WeaponPoint.get()) wp->gameObject().SetActive(false);
    ho.DoChange(OringinColor);
    setBodyLayer(true);
    stopLoopSounds();
}

void PlayerController::LeaveHide(HidingObj& ho) {
    if (CurState == State::Dead || CurState == State::Win) return;
    lightHaptic();
    // Covers that no longer exist are dropped as well; left in the list, they would keep it from
    // emptying and the player would stay in Hiding.
    std::erase_if(mCovers, [&](const engine::Ref<HidingObj>& c) { return c == &ho || !c; });
    paintOwnColours(true);
    // With overlapping covers A and B, leaving A keeps B in the list, so the weapon and circle
    // stay off and the state stays Hiding. Leaving B empties the list and leads to Moving. If
    // another state has replaced Hiding meanwhile, the weapon returns but that state is kept.
    if (CurState != State::Hiding || mCovers.empty()) {
        if (engine::Transform* wp = WeaponPoint.get()) wp->gameObject().SetActive(true);
        setRangeCircleForWeapon();
    }
    if (CurState == State::Hiding && mCovers.empty()) {
        setBodyLayer(false);
        CurState = State::Moving;
    }
}

void PlayerController::ToChangeColor(ColorChangeObj& cco) {
    if (CurState == State::Dead || CurState == State::Win) return;
    lightHaptic();
    setBodyLayer(true);
    CurState = State::ColorChanged;
    setAction(6);
    recolourCamo(cco.Color);
    fadeCamo(true);
    const vec3 p = transform().position();
    engine::RaycastHit hit;
    // The player turns to the wall's normal only if the ray meets this very wall first; with
    // something in between, or beyond 5 units, the facing stays.
    if (engine::Physics::Raycast(p, math::Normalize(cco.transform().position() - p), 5.0f,
                                 layers::DefaultMask(), hit) &&
        hit.gameObject == &cco.gameObject())
        faceAlong(hit.normal);
    mCurWall = &cco;
    stopLoopSounds();
}

void PlayerController::LeaveChangeColor() {
    if (CurState == State::Dead || CurState == State::Win) return;
    lightHaptic();
    setBodyLayer(false);
    // A crawl zone takes precedence over another wall. From ColorChanged, the player returns to
    // Moving only when neither is left.
    ColorChangeObjCrawl* zone = ColorChangeObjCrawl::Newest();
    if (CurState == State::ColorChanged) {
        if (zone) {
            ToCrawl(*zone);
        } else if (ColorChangeObj::Newest() == nullptr) {
            fadeCamo(false);
            CurState = State::Moving;
        }
        return;
    }
    if (zone)
        ToCrawl(*zone);
    else
        stopCamo();
}

void PlayerController::ToCrawl(ColorChangeObjCrawl& ccoc) {
    if (CurState == State::Dead || CurState == State::Win) return;
    lightHaptic();
    // Entering a second zone while crawling keeps the state and pose and just takes on the new
    // zone's colour.
    if (CurState != State::Crawl) {
        setBodyLayer(true);
        CurState = State::Crawl;
        setAction(2);
        recolourCamo(ccoc.OringinColor);
        fadeCamo(true);
        stopLoopSounds();
        return;
    }
    engine::Log::Debug("PlayerController.ToCrawl: already crawling; recolouring only");
    recolourCamo(ccoc.OringinColor);
    fadeCamo(true);
}

void PlayerController::LeaveCrawl() {
    if (CurState == State::Dead || CurState == State::Win) return;
    lightHaptic();
    // Cleared before the wall check on purpose: if a wall takes over, ToChangeColor sets the
    // hidden layer again, so the order matters.
    setBodyLayer(false);
    if (CurState != State::Crawl) {
        stopCamo();
        return;
    }
    setAction(1);
    if (ColorChangeObj* wall = ColorChangeObj::Newest()) {
        ToChangeColor(*wall);
    } else {
        fadeCamo(false);
        CurState = State::Moving;
    }
}

void PlayerController::toMove() {
    CurState = State::Moving;
}

void PlayerController::toIdle() {
    setAction(standingAction());
    CurState = State::Idle;
    stopLoopSounds();
}

void PlayerController::Step() {
    // Footsteps reach enemies only in the three open states; hidden, camouflaged or crawling, the
    // player makes no step they are told of.
    if (CurState != State::Idle && CurState != State::Moving && CurState != State::Attacking) return;
    const vec3 p = transform().position();
    for (const engine::Ref<BaseEnemy>& e : BaseEnemy::Snapshot())
        if (BaseEnemy* g = e.get()) g->OnStepNear(p);
}

// ---------------------------------------------------------------- helpers

std::vector<engine::MeshRenderer*> PlayerController::bodyMeshes(bool includeInactive) const {
    std::vector<engine::MeshRenderer*> out;
    const engine::Transform* skip[] = {WeaponPoint.get(), KeyPoint.get(),
                                       AttackCircle ? &AttackCircle->transform() : nullptr,
                                       reviveShield_ ? &reviveShield_->transform() : nullptr};
    for (engine::MeshRenderer* r :
         gameObject().GetComponentsInChildren<engine::MeshRenderer>(includeInactive)) {
        const engine::Transform& t = r->transform();
        if (&t == &transform()) continue;  // switching the root off would switch off the player
        bool carried = false;
        // Entries that are not set are null and match nothing, so a player without a key point or
        // shield still gets its body meshes.
        for (const engine::Transform* s : skip) carried = carried || (s && t.IsChildOf(*s));
        if (!carried) out.push_back(r);
    }
    return out;
}

engine::Color PlayerController::ownColour(const engine::MeshRenderer& r) const {
    for (const auto& [mesh, colour] : ownColours_)
        if (mesh == &r) return colour;
    return OringinColor;
}

void PlayerController::paintOwnColours(bool active) {
    // Switched-off meshes have to be included: after Hide they are the ones LeaveHide needs to
    // bring back.
    for (engine::MeshRenderer* r : bodyMeshes(true)) {
        if (engine::Material* m = r->material()) m->SetColor(names::kColorProp, ownColour(*r));
        r->gameObject().SetActive(active);
    }
}

int PlayerController::standingAction() const {
    switch (CurWeaponState) {
        case WeaponType::Knife:
            return 8;
        case WeaponType::Gun:
            return 10;
        case WeaponType::Rifle:
            return 12;
        default:
            return 0;
    }
}

float PlayerController::weaponRadius() const {
    switch (CurWeaponState) {
        case WeaponType::Knife:
            return WeaponConfig::KnifeRadius;
        case WeaponType::Gun:
            return WeaponConfig::GunRadius;
        case WeaponType::Rifle:
            return WeaponConfig::RifleRadius;
        default:
            // Both callers return early for an empty hand, so this value sets no range.
            return 0;
    }
}

void PlayerController::setAction(int value) {
    if (engine::Animator* a = animator_.get()) a->SetInteger(names::kActionParam, value);
}

int PlayerController::action() const {
    engine::Animator* a = animator_.get();
    return a ? a->GetInteger(names::kActionParam) : -1;
}

void PlayerController::setBodyLayer(bool hidden) {
    gameObject().SetLayer(hidden ? layers::HiddenPlayer() : layers::Player());
}

void PlayerController::recolourCamo(const engine::Color& c) {
    for (ColorChangeAnim* anim : gameObject().GetComponentsInChildren<ColorChangeAnim>(true))
        anim->SetCamoColor(c);
}

void PlayerController::fadeCamo(bool up) {
    for (ColorChangeAnim* anim : gameObject().GetComponentsInChildren<ColorChangeAnim>(true))
        anim->Change(up);
}

// Takes the place of fadeCamo(false) when the wall or crawl zone being left does not match the
// current state.
void PlayerController::stopCamo() {
    for (ColorChangeAnim* anim : gameObject().GetComponentsInChildren<ColorChangeAnim>(true)) anim->Stop();
}

void PlayerController::stopLoopSounds() {
    services::StopLoopSounds();
}

void PlayerController::lightHaptic() {
    services::LightHaptic();
}

}  // namespace game
