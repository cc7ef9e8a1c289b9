/*
 * Registers the names of both skin preview layers in the engine's layer table.
 */
#include "ui/screens/preview_layers.h"

#include "engine/scene/layers.h"

namespace ui::preview {

void DefineLayers() {
    engine::Layers::Define(kShopLayer, kShopLayerName);
    engine::Layers::Define(kRevealLayer, kRevealLayerName);
}

}  // namespace ui::preview
