#pragma once
#include <string>
#include <string_view>
#include <vector>

namespace engine {

// A named way of drawing. The backend has one program per `Program`; the rest is fixed state.
// Built-in shaders:
//  "Standard"            lit, opaque; drawn as transparent while `_Color` alpha < 1 (fading cover)
//  "Transparent"         lit, alpha-blended
//  "Unlit"               unlit, opaque (same alpha rule as Standard)
//  "Unlit/Transparent"   unlit, alpha-blended, both faces (view fans, floor rings)
//  "Floor"               lit, opaque; untextured, every other 1 m square of world XZ a shade darker
//  "Camouflage"          lit; `_CamouflageColor` lies over `_Color` by its alpha (0 = own colour)
//  "Particles/Alpha"     unlit, alpha-blended, both faces, no depth write
//  "Particles/Additive"  unlit, additive, both faces, no depth write
//  "FullScreen/Copy"     camera pass: the image times `_Color`
//  "FullScreen/Background" camera pass: where nothing was drawn (far depth), `_BGColor` replaces the image
class Shader {
  public:
    enum class Program { Lit, Unlit, FullScreenCopy, FullScreenBackground };
    enum class Blend { Opaque, Alpha, Additive };

    std::string name;
    Program program = Program::Lit;
    Blend blend = Blend::Opaque;
    bool cullBack = true;
    bool depthWrite = true;
    bool camouflage = false;
    bool fullScreen = false;
    bool floorGrid = false;

    // Null (with an error log) for an unknown name.
    static const Shader* Find(std::string_view name);
    static const Shader* Standard();
    static const std::vector<Shader>& All();
};

}  // namespace engine
