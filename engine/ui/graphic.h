#pragma once
#include "engine/core/math.h"
#include "engine/render/ui_draw_list.h"
#include "engine/scene/component.h"
#include "engine/ui/ui_mesh.h"

namespace engine {

class RectTransform;

// Base of everything drawn on a canvas: colour, the raycast-target flag, and geometry in the local
// space of its RectTransform. Any change bumps the UI version, so the next frame redraws.
class Graphic : public Component {
  public:
    Color color() const { return color_; }
    void SetColor(const Color& c);
    float alpha() const { return color_.a; }
    void SetAlpha(float a);
    bool raycastTarget() const { return raycastTarget_; }
    void SetRaycastTarget(bool v);
    RectTransform* rectTransform() const;

    // Local geometry; vertex colours carry this graphic's colour (groups multiply alpha later).
    virtual void Populate(UiMesh& mesh) const;
    virtual TextureId texture() const { return 0; }
    // Stencil use when the graphic sits inside `depth` masks (depth > 0): by default it draws only
    // where the stencil equals `depth`. Special graphics (an overlay with a hole) replace this.
    virtual void StencilFor(int depth, UiStencil& mode, uint8_t& ref) const;

    void OnEnable() override;
    void OnDisable() override;
    // A node shows one graphic: the UI draws and raycasts only the first.
    const char* onePerObjectKind() const override { return "graphic"; }

    Color color_{1, 1, 1, 1};
    bool raycastTarget_ = true;

  protected:
    void SetVerticesDirty() const;
    void SetLayoutDirty() const;
};

}  // namespace engine
