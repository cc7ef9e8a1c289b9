#pragma once
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/shader.h"
#include "engine/render/ui_draw_list.h"

namespace engine {

// A shader with colour, float and texture properties by name. Unknown names are kept (a shader that
// does not read them ignores them); reading a property never set gives the default (white, 0, none).
// The common properties have fixed names below. Materials are shared between renderers until a
// renderer instantiates its own copy (MeshRenderer::material()).
class Material {
  public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kCamouflageColor = "_CamouflageColor";
    static constexpr std::string_view kMainTex = "_MainTex";
    static constexpr std::string_view kBGColor = "_BGColor";

    explicit Material(const Shader* shader = nullptr);
    Material(const Material& other) = default;
    Material& operator=(const Material&) = default;
    // A new material from a shader name; the standard shader (with an error log) if unknown.
    static std::shared_ptr<Material> Create(std::string_view shaderName);

    std::string name;
    const Shader& shader() const { return *shader_; }
    void SetShader(const Shader* shader);

    void SetColor(std::string_view property, const Color& c);
    Color GetColor(std::string_view property) const;
    void SetFloat(std::string_view property, float f);
    float GetFloat(std::string_view property) const;
    void SetTexture(std::string_view property, TextureId t);
    TextureId GetTexture(std::string_view property) const;
    bool HasProperty(std::string_view property) const;

    const Color& color() const { return color_; }
    void SetColor(const Color& c) { color_ = c; }
    TextureId mainTexture() const { return mainTex_; }
    // The colour drawn: `_Color`, with `_CamouflageColor` laid over it by the camouflage shader.
    Color EffectiveColor() const;
    // Blended after the opaque pass: the shader blends, or a standard one has `_Color` alpha below 1.
    bool IsTransparent() const;

  private:
    template <class T>
    using Props = std::vector<std::pair<std::string, T>>;
    const Shader* shader_;
    Color color_{1.0f};
    Color camouflage_{1, 1, 1, 0};
    TextureId mainTex_ = 0;
    Props<Color> colors_;
    Props<float> floats_;
    Props<TextureId> textures_;
};

}  // namespace engine
