/*
 * Fades a hiding spot's meshes towards a tint and lower opacity, and back when the player leaves.
 * Entering the trigger only tells the player; the rise begins when DoChange sets the tint and the
 * state. Leaving sets the reverse state, and Update moves the fade value stored in each material
 * until none has any way left to go.
 */
#include "game/hiding_obj.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/gameplay_names.h"
#include "game/player_controller.h"

namespace game {

// Remembers a mesh's colour at first sight. This must happen before writeFade overwrites that
// colour, or later blends would start from an already tinted one. A mesh without a material counts
// as white.
engine::Color HidingObj::ownColour(engine::MeshRenderer& r) {
    for (const auto& [mesh, colour] : ownColours_)
        if (mesh == &r) return colour;
    const engine::Material* m = r.sharedMaterial();
    const engine::Color own = m ? m->GetColor(names::kColorProp) : engine::Color(1.0f);
    ownColours_.emplace_back(&r, own);
    return own;
}

// The fade value v shows as the mesh's opacity, from opaque at 0 down to kHiddenAlpha at 1, and as the
// tint's share of its colour, from none at 0 up to kTintShare at 1.
void HidingObj::writeFade(engine::MeshRenderer& r, engine::Material& m, float v) {
    m.SetFloat(names::kHideFadeProp, v);
    // The stored value may overshoot, as from 0.95 by a step of 0.1 to 1.05, so the blend uses a
    // clamped copy.
    const float k = engine::math::Clamp01(v);
    const engine::Color own = ownColour(r);
    const engine::Color tint = m.GetColor(names::kHideTintProp);
    engine::Color c(glm::mix(engine::vec3(own), engine::vec3(tint), k * kTintShare), 1.0f);
    c.a = 1.0f - (1.0f - kHiddenAlpha) * k;
    m.SetColor(names::kColorProp, c);
}

void HidingObj::Start() {
    CurState = State::None;
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(false))
        ownColour(*r);
}

void HidingObj::DoChange(const engine::Color& color) {
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(false)) {
        // Catches meshes that Start did not see, before their first fade.
        ownColour(*r);
        if (engine::Material* m = r->material()) m->SetColor(names::kHideTintProp, color);
    }
    CurState = State::Changing;
}

void HidingObj::Update() {
    if (CurState == State::None) return;
    const bool up = CurState == State::Changing;
    const float step = engine::Time::deltaTime() * Speed;
    bool any = false;
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(false)) {
        engine::Material* m = r->material();
        if (!m) continue;
        const float v = m->GetFloat(names::kHideFadeProp);
        // Each mesh stops on its own; the state returns to None on the first pass that moves none.
        if (up ? v < 1.0f : v > 0.0f) {
            any = true;
            writeFade(*r, *m, up ? v + step : v - step);
        }
    }
    if (!any) CurState = State::None;
}

// Reports the first mesh found, or 0 without one.
float HidingObj::fade() const {
    engine::MeshRenderer* r = gameObject().GetComponentInChildren<engine::MeshRenderer>(false);
    engine::Material* m = r ? r->material() : nullptr;
    return m ? m->GetFloat(names::kHideFadeProp) : 0.0f;
}

void HidingObj::OnTriggerEnter(engine::GameObject& other) {
    PlayerController* p = PlayerController::Get();
    if (!p || &other != &p->gameObject()) return;
    p->Hide(*this);
}

void HidingObj::OnTriggerExit(engine::GameObject& other) {
    PlayerController* p = PlayerController::Get();
    if (!p || &other != &p->gameObject()) return;
    p->LeaveHide(*this);
    // Set after LeaveHide, so this state wins over any set during that call. The fade falls from
    // its present value: leaving at 0.4 runs from 0.4 down.
    CurState = State::Reversing;
}

}  // namespace game
