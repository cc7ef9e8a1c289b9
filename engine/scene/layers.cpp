/*
 * Keeps the names of 32 layers in one array, where the index is the layer number and an empty
 * string means unnamed. Define writes to it, and the lookups translate between names, numbers and
 * bit masks. The array is built on first use, so Define may run even before main.
 */
#include "engine/scene/layers.h"

#include <array>

#include "engine/core/log.h"

namespace engine {
namespace {
std::array<std::string, 32>& Names() {
    static std::array<std::string, 32> n = [] {
        std::array<std::string, 32> a;
        a[0] = "Default";
        a[1] = "TransparentFX";
        a[2] = "Ignore Raycast";
        a[4] = "Water";
        a[5] = "UI";
        return a;
    }();
    return n;
}
}  // namespace

void Layers::Define(int layer, std::string name) {
    if (layer < 0 || layer > 31) {
        Log::Error("Layers::Define: layer ", layer, " out of range");
        return;
    }
    Names()[static_cast<size_t>(layer)] = std::move(name);
}

int Layers::NameToLayer(std::string_view name) {
    // Without the empty check, an empty name would match the first unnamed slot. If two layers
    // share a name, the lower number wins.
    for (int i = 0; i < 32; ++i)
        if (!name.empty() && Names()[static_cast<size_t>(i)] == name) return i;
    return -1;
}

std::string Layers::LayerToName(int layer) {
    if (layer < 0 || layer > 31) return {};
    return Names()[static_cast<size_t>(layer)];
}

// Default and UI set bits 0 and 5, giving 33; an empty list gives 0.
uint32_t Layers::Mask(std::initializer_list<std::string_view> names) {
    uint32_t m = 0;
    for (auto n : names) {
        int l = NameToLayer(n);
        if (l < 0)
            Log::Error("Layers::Mask: unknown layer '", n, "'");
        else
            m |= 1u << l;
    }
    return m;
}

}  // namespace engine
