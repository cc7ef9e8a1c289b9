#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/render/material.h"
#include "ui/widgets/color_anim.h"

namespace ui {

// Colour property MatParam of a material of the object's renderer: the first one, or with MultiMat
// material number SubIndex. The start step applies nothing; it records the animated material's colour,
// which Stop() writes back to that same material.
class MatColorAnim : public ColorAnim {
  public:
    bool MultiMat = false;
    std::string MatParam{engine::Material::kColor};
    int SubIndex = 0;

    void Stop() override;

  protected:
    void startEffect() override;
    void Apply(float v) override;

  private:
    // The animated material, or null (logged once) when the renderer or the material is missing.
    engine::Material* Target();
    engine::Color SavedColor{0, 0, 0, 0};
    bool saved_ = false;
    bool warned_ = false;
};

}  // namespace ui
