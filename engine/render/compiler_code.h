#pragma once
#include <cstddef>
#include <string_view>

namespace engine {

// The GL driver's shader compiler is a large library whose code is needed only while pipelines are
// built, yet every page it ran (and its neighbours, faulted in together) stays in the process's
// resident set. Release drops this process's mappings of that code; the pages stay in the page cache,
// and a later compile faults in what it runs again.
class CompilerCode {
  public:
    // Drops the resident pages of every read-only executable mapping whose file name contains
    // `library`; returns the bytes of address space released (0 when none is mapped, or off Linux).
    // Only such mappings are touched: they are never written, so each page faults back exactly as
    // it was loaded.
    static size_t Release(std::string_view library = kDriverCompiler);

    static constexpr std::string_view kDriverCompiler = "libLLVM";
    // The GL driver itself: most of its code is its own shader compilers (GLSL, NIR, the software
    // rasteriser's code generator); what a frame runs of the rest faults back in on its next use.
    static constexpr std::string_view kDriver = "_dri.so";
};

}  // namespace engine
