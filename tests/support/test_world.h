#pragma once
#include <filesystem>
#include <memory>
#include <stdexcept>
#include <string>
#include <utility>

#include "app/world.h"

namespace test {

// The content folders of the source tree and of the build (synthesised sounds).
inline std::filesystem::path ShippedContent() {
    return std::filesystem::path(SHADOWSTEP_SOURCE_DIR) / "content";
}
inline std::filesystem::path GeneratedContent() {
    return std::filesystem::path(SHADOWSTEP_BUILD_DIR) / "content";
}

// A world for a test: the given options, the shipped and generated content unless the options name
// roots, the given save folder. A world that cannot be built throws, which fails the test that asked.
inline std::unique_ptr<app::World> MakeWorld(app::WorldOptions options, const std::filesystem::path& save) {
    options.saveFolder = save;
    if (options.contentRoots.empty()) options.contentRoots = {ShippedContent(), GeneratedContent()};
    auto built = app::BuildWorld(options);
    if (!built) throw std::runtime_error("the test world could not be built: " + built.message());
    return std::move(*built);
}

}  // namespace test
