/*
 * Picks the sprite once, in Awake, so a later language change does not reach the image.
 */
#include "ui/widgets/multi_img.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/device_language.h"

namespace ui {

void MultiImg::Awake() {
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error("MultiImg on '", name(), "': no image");
        return;
    }
    image->SetSprite(game::DeviceLanguage::IsChinese() ? CHNSp : ENSp);
    // The size is taken from the sprite, so this has to follow SetSprite.
    image->SetNativeSize();
}

}  // namespace ui
