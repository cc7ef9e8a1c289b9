#pragma once
#include <cstdint>

namespace engine {

constexpr uint32_t LayerBit(int layer) {
    return 1u << layer;
}

// The engine's own physics layers. A game names its layers in engine::Layers and hands its collision
// matrix to the physics world; until then every pair of layers collides.
struct PhysicsLayers {
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUI = 5;

    static constexpr uint32_t Bit(int layer) { return LayerBit(layer); }
    static constexpr uint32_t kAll = 0xffffffffu;
    // The layers a plain ray meets: all but Ignore Raycast.
    static constexpr uint32_t kDefaultRaycastMask = kAll & ~LayerBit(kIgnoreRaycast);
};

}  // namespace engine
