/*
 * Chooses between two sprites once, in Start, from the player data; a later change of IPOn() does
 * not reach the image.
 */
#include "ui/widgets/ip_ima.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/player_data.h"

namespace ui {

void IPIma::Start() {
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error("IPIma on ", name(), ": no image on the object");
        return;
    }
    image->SetSprite(game::PlayerData::Instance().IPOn() == 1 ? IPOnIma : IPOffIma);
}

}  // namespace ui
