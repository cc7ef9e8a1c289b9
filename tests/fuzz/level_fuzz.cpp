// Level and template text built with every component type the game registers, as the content check
// builds it: each component's fields go through their own readers (numbers, meshes, materials and
// animator controllers given inline, references). Nested templates come from the shipped content.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "app/world.h"
#include "engine/core/log.h"
#include "engine/scene/template.h"

namespace {

// Built once, as the content check builds its world.
app::World& TheWorld() {
    static std::unique_ptr<app::World> world = [] {
        // The readers log every fault they find; a fuzz run wants only the crashes.
        engine::Log::SetSink([](engine::LogLevel, std::string_view) {});
        auto built = app::BuildWorld(app::WorldOptions::ContentReader());
        if (!built) std::abort();
        return std::move(*built);
    }();
    return *world;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static_cast<void>(TheWorld());
    const std::string text(reinterpret_cast<const char*>(data), size);
    auto t = engine::Template::Parse("levels/Fuzzed", "levels/Fuzzed.json", text);
    if (t) static_cast<void>(engine::CheckTemplate(**t));
    return 0;
}
