#pragma once
#include <filesystem>
#include <fstream>
#include <functional>

#include <nlohmann/json.hpp>

namespace test {

// The number of shipped levels: the GameManager's CurMaxLevel in the main scene, the one place the
// count is set. 0 when the scene cannot be read or names no count (the tests that use it then fail).
inline int ShippedLevelCount() {
    std::ifstream in(std::filesystem::path(SHADOWSTEP_SOURCE_DIR) / "content/scenes/Main.json");
    const nlohmann::json scene = nlohmann::json::parse(in, nullptr, false);
    if (scene.is_discarded()) return 0;
    int count = 0;
    std::function<void(const nlohmann::json&)> visit = [&](const nlohmann::json& node) {
        if (!node.is_object()) return;
        for (const auto& c : node.value("components", nlohmann::json::array()))
            if (c.is_object() && c.value("type", "") == "GameManager" && c.contains("CurMaxLevel") &&
                c["CurMaxLevel"].is_number_integer())
                count = c["CurMaxLevel"].get<int>();
        for (const auto& child : node.value("children", nlohmann::json::array())) visit(child);
    };
    for (const auto& root : scene.value("roots", nlohmann::json::array())) visit(root);
    return count;
}

}  // namespace test
