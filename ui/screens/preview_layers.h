#pragma once

// The object layers of the two skin previews; only the preview cameras draw them.
namespace ui::preview {

inline constexpr int kShopLayer = 20;
inline constexpr int kRevealLayer = 21;
inline constexpr const char* kShopLayerName = "SkinShopPreview";
inline constexpr const char* kRevealLayerName = "SkinRevealPreview";

constexpr int ShopLayer() {
    return kShopLayer;
}
constexpr int RevealLayer() {
    return kRevealLayer;
}

// Names both layers in the engine's layer table.
void DefineLayers();

}  // namespace ui::preview
