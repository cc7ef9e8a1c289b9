/*
 * Ramps one material's bar value up or down over time and mirrors it in the alpha of its
 * camouflage colour. Change picks the direction and Update steps the value. Progress is stored in
 * the material itself, so a new Change carries on from the present amount.
 */
#include "game/color_change_anim.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace game {

// Returns null, after logging, when the renderer is absent or MatIndex is out of range, so callers
// check the result.
engine::Material* ColorChangeAnim::mat() {
    engine::MeshRenderer* r = GetComponent<engine::MeshRenderer>();
    if (!r) {
        engine::Log::Error("ColorChangeAnim '", gameObject().name(), "': no MeshRenderer");
        return nullptr;
    }
    const auto& mats = r->materials();
    if (MatIndex < 0 || MatIndex >= static_cast<int>(mats.size())) {
        engine::Log::Error("ColorChangeAnim '", gameObject().name(), "': no material ", MatIndex);
        return nullptr;
    }
    return mats[static_cast<size_t>(MatIndex)].get();
}

void ColorChangeAnim::write(engine::Material& m, float v) {
    m.SetFloat(BarParam, v);
    engine::Color c = m.GetColor(names::kCamoColorProp);
    c.a = v;
    m.SetColor(names::kCamoColorProp, c);
}

float ColorChangeAnim::value() {
    engine::Material* m = mat();
    return m ? m->GetFloat(BarParam) : 0.0f;
}

void ColorChangeAnim::Change(bool up) {
    mUp = up;
    mActive = true;
}

void ColorChangeAnim::Stop() {
    mActive = false;
    if (engine::Material* m = mat()) write(*m, 0.0f);
}

void ColorChangeAnim::SetCamoColor(const engine::Color& c) {
    engine::Material* m = mat();
    if (!m) return;
    const float amount = m->GetFloat(BarParam);
    // The alpha of c is ignored; the present bar value takes its place, keeping the two equal as
    // write does.
    m->SetColor(names::kCamoColorProp, engine::Color(c.r, c.g, c.b, amount));
}

void ColorChangeAnim::Update() {
    if (!mActive) return;
    engine::Material* m = mat();
    if (!m) {
        mActive = false;
        return;
    }
    float v = m->GetFloat(BarParam);
    v += mUp ? engine::Time::deltaTime() * Speed : -engine::Time::deltaTime() * Speed;
    write(*m, v);
    // The value may pass the end by part of a step: with Speed 1 and a 0.02 s frame, 0.99 ends at
    // 1.01.
    if ((mUp && v >= 1.0f) || (!mUp && v <= 0.0f)) mActive = false;
}

}  // namespace game
