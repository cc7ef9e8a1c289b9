/*
 * Gives the colour animation its material: starting saves the present colour, each Apply mixes
 * from the colour the material has at that moment, and Stop writes the saved one back.
 */
#include "ui/widgets/mat_color_anim.h"

#include "engine/core/log.h"
#include "engine/render/mesh_renderer.h"
#include "engine/scene/game_object.h"

namespace ui {

engine::Material* MatColorAnim::Target() {
    auto* renderer = GetComponent<engine::MeshRenderer>();
    int index = MultiMat ? SubIndex : 0;
    if (!renderer || index < 0 || index >= renderer->materialCount()) {
        // Target is looked up anew on every Apply, and the flag keeps a lasting fault from filling
        // the log.
        if (!warned_)
            engine::Log::Error("MatColorAnim on '", name(), "': no renderer material ", index, " to animate");
        warned_ = true;
        return nullptr;
    }
    return renderer->materials()[static_cast<size_t>(index)].get();
}

void MatColorAnim::startEffect() {
    StartTime = FixedNow();
    IsPlaying = true;
    if (engine::Material* m = Target()) {
        SavedColor = m->GetColor(MatParam);
        saved_ = true;
    }
}

void MatColorAnim::Apply(float v) {
    if (engine::Material* m = Target()) m->SetColor(MatParam, Mix(m->GetColor(MatParam), v));
}

void MatColorAnim::Stop() {
    ColorAnim::Stop();
    // Before any start there is no colour to give back.
    if (!saved_) return;
    if (engine::Material* m = Target()) m->SetColor(MatParam, SavedColor);
}

}  // namespace ui
