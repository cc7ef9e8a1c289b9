/*
 * Stores properties in two ways: `_Color`, `_CamouflageColor` and `_MainTex` sit in plain members,
 * while other names go into small vectors searched linearly. The by-name setters and getters
 * choose between the two, so SetColor("_Color", c) and color() work on the same value.
 * EffectiveColor and IsTransparent combine the members with the current shader's settings.
 */
#include "engine/render/material.h"

#include "engine/core/log.h"

namespace engine {
namespace {
template <class T>
T* FindProp(std::vector<std::pair<std::string, T>>& props, std::string_view name) {
    for (auto& [n, v] : props)
        if (n == name) return &v;
    return nullptr;
}
template <class T>
const T* FindProp(const std::vector<std::pair<std::string, T>>& props, std::string_view name) {
    for (const auto& [n, v] : props)
        if (n == name) return &v;
    return nullptr;
}
// Overwriting in place keeps a name at most once per list. Appending may move the entries, so a
// pointer from FindProp must not be kept across a call.
template <class T>
void SetProp(std::vector<std::pair<std::string, T>>& props, std::string_view name, const T& value) {
    if (T* v = FindProp(props, name))
        *v = value;
    else
        props.emplace_back(std::string(name), value);
}
}  // namespace

Material::Material(const Shader* shader) : shader_(shader ? shader : Shader::Standard()) {}

std::shared_ptr<Material> Material::Create(std::string_view shaderName) {
    return std::make_shared<Material>(Shader::Find(shaderName));
}

void Material::SetShader(const Shader* shader) {
    if (!shader) {
        Log::Error("Material '", name, "': null shader ignored");
        return;
    }
    shader_ = shader;
}

void Material::SetColor(std::string_view property, const Color& c) {
    if (property == kColor)
        color_ = c;
    else if (property == kCamouflageColor)
        camouflage_ = c;
    else
        SetProp(colors_, property, c);
}

Color Material::GetColor(std::string_view property) const {
    if (property == kColor) return color_;
    if (property == kCamouflageColor) return camouflage_;
    const Color* c = FindProp(colors_, property);
    return c ? *c : Color(1.0f);
}

void Material::SetFloat(std::string_view property, float f) {
    SetProp(floats_, property, f);
}

float Material::GetFloat(std::string_view property) const {
    const float* f = FindProp(floats_, property);
    return f ? *f : 0.0f;
}

void Material::SetTexture(std::string_view property, TextureId t) {
    if (property == kMainTex)
        mainTex_ = t;
    else
        SetProp(textures_, property, t);
}

TextureId Material::GetTexture(std::string_view property) const {
    if (property == kMainTex) return mainTex_;
    const TextureId* t = FindProp(textures_, property);
    return t ? *t : 0;
}

// The three fixed names count as present even if never set; other names count once set under one
// of the three types.
bool Material::HasProperty(std::string_view property) const {
    return property == kColor || property == kCamouflageColor || property == kMainTex ||
           FindProp(colors_, property) || FindProp(floats_, property) || FindProp(textures_, property);
}

// Camouflage alpha is the mix weight: white at 0.25 over red (1, 0, 0) gives (1, 0.25, 0.25). The
// result's alpha stays that of `_Color`.
Color Material::EffectiveColor() const {
    if (!shader_->camouflage) return color_;
    float a = math::Clamp01(camouflage_.a);
    return Color(glm::mix(vec3(color_), vec3(camouflage_), a), color_.a);
}

bool Material::IsTransparent() const {
    return shader_->blend != Shader::Blend::Opaque || color_.a < 0.999f;
}

}  // namespace engine
