/*
 * Takes a hostage from cage to trail and back. Awake puts a randomly numbered model under it and
 * hands that model's avatar to the hostage's own animator; Start finds the cage. After that,
 * trigger contacts drive the state: the player's touch leads to rescue, while cover and colour
 * objects hide or tint the body. `safe` and `dead` gate the walking in Update, and the player's
 * `hostages` list decides whether a touch counts as a new rescue. Dead undoes what rescue did, so
 * the cycle can begin again.
 */
#include "game/hostage.h"

#include <algorithm>

#include "engine/anim/animator.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/resources.h"
#include "engine/scene/template.h"
#include "engine/time/time.h"
#include "game/cage.h"
#include "game/color_change_anim.h"
#include "game/color_change_obj.h"
#include "game/gameplay_services.h"
#include "game/hiding_obj.h"
#include "game/level_names.h"
#include "game/level_services.h"
#include "game/player_controller.h"

namespace game {

using engine::Log;
using engine::vec3;

void Hostage::Awake() {
    mAnimator = GetComponent<engine::Animator>();
    renzhiIndex = engine::Random::Global().Range(1, 7);
    const std::string path =
        std::string(services::ContentVariant() == 1 ? level_names::kHostageModelFolderA
                                                    : level_names::kHostageModelFolderB) +
        std::to_string(renzhiIndex);
    const engine::Template* t = engine::Resources::Load(path);
    if (!t) {
        Log::Error("Hostage '", name(), "': no model template '", path, "'");
        return;
    }
    engine::GameObject* model = engine::Instantiate(*t, &transform(), false);
    if (!model) return;
    mModel = model;
    engine::Animator* modelAnimator = model->GetComponent<engine::Animator>();
    if (engine::Animator* own = mAnimator.get(); own && modelAnimator)
        own->SetAvatar(modelAnimator->avatar());
    else
        Log::Error("Hostage '", name(), "': the hostage or its model '", path, "' has no animator");
}

void Hostage::Start() {
    engine::Animator* animator = mAnimator.get();
    if (animator) animator->SetEnabled(false);
    if (Cage* cage = GetComponentInChildren<Cage>(false))
        mCage = &cage->gameObject();
    else
        Log::Error("Hostage '", name(), "': no switched-on Cage on it or below it");
    if (animator) animator->SetEnabled(true);
}

void Hostage::Update() {
    if (!safe || dead) return;
    const vec3 p = transform().position();
    transform().SetForward(target - p);
    PlayerController* pc = level_services::Player();
    const bool walking = pc && pc->mPressing;
    if (engine::Animator* animator = mAnimator.get()) animator->SetBool(level_names::kWalkingFlag, walking);
    // MoveTowards stops at the target instead of passing it: at speed 3 and a frame of 0.02 s the
    // step is at most 0.06.
    if (walking)
        transform().SetPosition(engine::math::MoveTowards(p, target, speed * engine::Time::deltaTime()));
}

void Hostage::OnTriggerEnter(engine::GameObject& other) {
    if (!safe && level_services::IsPlayerNode(other)) rescue(*level_services::Player());
    if (HidingObj* ho = other.GetComponent<HidingObj>()) {
        Hide(*ho);
        hide = true;
    }
    if (ColorChangeObj* cco = other.GetComponent<ColorChangeObj>()) {
        ToChangeColor(*cco);
        hide = true;
    }
}

void Hostage::OnTriggerExit(engine::GameObject& other) {
    if (HidingObj* ho = other.GetComponent<HidingObj>()) {
        LeaveHide(*ho);
        hide = false;
    }
    if (other.GetComponent<ColorChangeObj>()) {
        LeaveChangeColor();
        hide = false;
    }
}

// The flags are set even for a hostage already in the player's list, but the cage, the target and
// the level's rescue call are reached just when it is newly added. Dead takes it off the list,
// which lets a later touch count again.
void Hostage::rescue(PlayerController& by) {
    safe = true;
    dead = false;
    const bool listed = std::any_of(by.hostages.begin(), by.hostages.end(),
                                    [this](const engine::Ref<Hostage>& h) { return h == this; });
    if (listed) return;
    by.hostages.emplace_back(this);
    // The follower walks to its trail point from the first frame on, not to wherever `target` was left.
    const size_t index = 10 * by.hostages.size();
    // The index counts this hostage too: the first aims at trail[10], the second at trail[20].
    // With 15 points the second gets the last one instead. An empty trail has no back() to read,
    // so the hostage then stays where it stands.
    if (by.trail.empty())
        target = transform().position();
    else
        target = index < by.trail.size() ? by.trail[index] : by.trail.back();
    if (engine::GameObject* cage = mCage.get()) cage->SetActive(false);
    level_services::RescueHostage(hostageCode);
}

// The early return keeps a second hit from reporting the same death twice. Clearing `safe` both
// stops Update and lets OnTriggerEnter rescue it again.
void Hostage::Dead() {
    if (dead) return;
    Log::Debug("Hostage '", name(), "' (", hostageCode, ") is killed");
    safe = false;
    if (engine::GameObject* cage = mCage.get()) cage->SetActive(true);
    dead = true;
    services::GameUIRemoveArrow(gameObject());
    if (PlayerController* pc = level_services::Player())
        std::erase_if(pc->hostages, [this](const engine::Ref<Hostage>& h) { return h == this; });
    services::GameUIHostageDead();
}

void Hostage::Hide(HidingObj& ho) {
    if (std::none_of(mCovers.begin(), mCovers.end(),
                     [&](const engine::Ref<HidingObj>& c) { return c == &ho; }))
        mCovers.emplace_back(&ho);
    showMeshes(false);
}

void Hostage::LeaveHide(HidingObj& ho) {
    // Covers that no longer exist are dropped here as well, since their own exit could not remove
    // them.
    std::erase_if(mCovers, [&](const engine::Ref<HidingObj>& c) { return c == &ho || !c; });
    showMeshes(true);
}

void Hostage::ToChangeColor(ColorChangeObj& cco) {
    for (ColorChangeAnim* anim : gameObject().GetComponentsInChildren<ColorChangeAnim>(true)) {
        // The colour goes in before the change starts, so the blend has its goal from the outset.
        anim->SetCamoColor(cco.Color);
        anim->Change(true);
    }
}

void Hostage::LeaveChangeColor() {
    for (ColorChangeAnim* anim : gameObject().GetComponentsInChildren<ColorChangeAnim>(true))
        anim->Change(false);
}

// The body's meshes are those of the model: the cage and the hostage's own markers stay as they are.
void Hostage::showMeshes(bool shown) {
    // The flag also widens the search: showing has to reach objects that an earlier hide switched
    // off, while hiding needs just those still on. The model's root object is left alone even if
    // it has a mesh. Without a model, after a failed load in Awake, there is nothing to switch.
    engine::GameObject* model = mModel.get();
    if (!model) return;
    for (engine::MeshRenderer* r : model->GetComponentsInChildren<engine::MeshRenderer>(shown))
        if (&r->gameObject() != model) r->gameObject().SetActive(shown);
}

}  // namespace game
