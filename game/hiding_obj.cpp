#include "game/hiding_obj.h"

#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "game/gameplay_names.h"
#include "game/player_controller.h"

namespace game {

namespace {

// The fade value shows as the meshes' opacity, from opaque at 0 down to kHiddenAlpha at 1.
void WriteFade(engine::Material& m, float v) {
    m.SetFloat(names::kHideFadeProp, v);
    engine::Color c = m.GetColor(names::kColorProp);
    c.a = 1.0f - (1.0f - HidingObj::kHiddenAlpha) * engine::math::Clamp01(v);
    m.SetColor(names::kColorProp, c);
}

}  // namespace

void HidingObj::Start() {
    CurState = State::None;
}

void HidingObj::DoChange(const engine::Color& color) {
    for (engine::MeshRenderer* r : gameObject().GetComponentsInChildren<engine::MeshRenderer>(false))
        if (engine::Material* m = r->material()) m->SetColor(names::kHideTintProp, color);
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
        if (up ? v < 1.0f : v > 0.0f) {
            any = true;
            WriteFade(*m, up ? v + step : v - step);
        }
    }
    if (!any) CurState = State::None;
}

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
    CurState = State::Reversing;
}

}  // namespace game
