#pragma once
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace engine {

// The table of layer names (0..31). The engine defines Default (0), Ignore Raycast (2) and UI (5);
// the game defines the rest at start-up.
class Layers {
  public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;
    static void Define(int layer, std::string name);
    static int NameToLayer(std::string_view name);  // -1 if unknown
    static std::string LayerToName(int layer);      // empty if unnamed
    // Mask of the named layers; unknown names are logged and skipped.
    static uint32_t Mask(std::initializer_list<std::string_view> names);
    static constexpr uint32_t kAll = 0xffffffffu;
};

}  // namespace engine
