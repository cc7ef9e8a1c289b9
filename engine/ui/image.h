#pragma once
#include <string>

#include "engine/scene/field_traits.h"
#include "engine/ui/graphic.h"
#include "engine/ui/layout_interfaces.h"
#include "engine/ui/sprite_atlas.h"

namespace engine {

// A sprite from the atlas (by name), tinted by the colour: stretched over the rectangle (simple),
// nine-sliced by the sprite's border (sliced), or cut to a fraction (filled) along an axis or an angle
// from an origin. No sprite draws a plain quad of the colour.
class Image : public Graphic, public ILayoutElement {
  public:
    enum class Type { Simple, Sliced, Filled };
    enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };
    // Origins: Horizontal Left/Right; Vertical Bottom/Top; Radial90 BottomLeft/TopLeft/TopRight/
    // BottomRight; Radial180 Bottom/Left/Top/Right; Radial360 Bottom/Right/Top/Left.

    const std::string& spriteName() const { return spriteName_; }
    // False (logged) when the atlas has no sprite of that name; the image then shows no sprite.
    bool SetSprite(const std::string& name);
    const Sprite* sprite() const;
    Type type() const { return type_; }
    void SetType(Type t);
    FillMethod fillMethod() const { return fillMethod_; }
    void SetFillMethod(FillMethod m);
    int fillOrigin() const { return fillOrigin_; }
    void SetFillOrigin(int o);
    float fillAmount() const { return fillAmount_; }
    void SetFillAmount(float v);  // clamped to 0..1
    bool fillClockwise() const { return fillClockwise_; }
    void SetFillClockwise(bool v);
    // The rectangle's size becomes the sprite's pixel size (anchors close on anchorMin).
    void SetNativeSize();

    void Populate(UiMesh& mesh) const override;
    TextureId texture() const override;
    float preferredWidth() const override;
    float preferredHeight() const override;
    void Awake() override;

    std::string spriteName_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    int fillOrigin_ = 0;
    float fillAmount_ = 1;
    bool fillClockwise_ = true;
    bool fillCenter_ = true;

  private:
    void PopulateSliced(UiMesh& mesh, const Sprite& s) const;
    void PopulateFilled(UiMesh& mesh, vec4 uv) const;
    mutable const Sprite* cached_ = nullptr;
    mutable std::string cachedName_;
};

template <>
struct EnumNames<Image::Type> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {
            {"Simple", 0}, {"Sliced", 1}, {"Filled", 2}};
        return t;
    }
};
template <>
struct EnumNames<Image::FillMethod> {
    static const std::vector<std::pair<const char*, int>>& Table() {
        static const std::vector<std::pair<const char*, int>> t = {
            {"Horizontal", 0}, {"Vertical", 1}, {"Radial90", 2}, {"Radial180", 3}, {"Radial360", 4}};
        return t;
    }
};

}  // namespace engine
