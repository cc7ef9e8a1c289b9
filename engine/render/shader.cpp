/*
 * Holds the built-in shaders in one constant table, built on first use. It never changes
 * afterwards, so the pointers that Find and Standard return stay valid and callers do not own
 * them.
 */
#include "engine/render/shader.h"

#include "engine/core/log.h"

namespace engine {

const std::vector<Shader>& Shader::All() {
    using P = Program;
    using B = Blend;
    // Values follow the member order of Shader: cullBack, depthWrite, camouflage, fullScreen,
    // floorGrid after the blend. Reordering those bool members would shift the flags without a
    // compile error.
    static const std::vector<Shader> kAll = {
        {"Standard", P::Lit, B::Opaque, true, true, false, false, false},
        {"Floor", P::Lit, B::Opaque, true, true, false, false, true},
        {"Transparent", P::Lit, B::Alpha, true, false, false, false, false},
        {"Unlit", P::Unlit, B::Opaque, true, true, false, false, false},
        {"Unlit/Transparent", P::Unlit, B::Alpha, false, false, false, false, false},
        {"Camouflage", P::Lit, B::Opaque, true, true, true, false, false},
        {"Particles/Alpha", P::Unlit, B::Alpha, false, false, false, false, false},
        {"Particles/Additive", P::Unlit, B::Additive, false, false, false, false, false},
        {"FullScreen/Copy", P::FullScreenCopy, B::Opaque, false, false, false, true, false},
        {"FullScreen/Background", P::FullScreenBackground, B::Opaque, false, false, false, true, false},
    };
    return kAll;
}

const Shader* Shader::Find(std::string_view name) {
    for (const Shader& s : All())
        if (s.name == name) return &s;
    Log::Error("Shader '", name, "' not found");
    return nullptr;
}

const Shader* Shader::Standard() {
    // Relies on "Standard" being the first row of the table.
    return &All()[0];
}

}  // namespace engine
