/*
 * Start picks one sprite name from the list by language index and resizes the image if the sprite
 * could be set.
 */
#include "game/lang_image.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/image.h"
#include "game/language_config.h"

namespace game {

void LangImage::Start() {
    engine::Image* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error("LangImage on ", name(), ": the object has no image");
        return;
    }
    if (mSpriteLang.empty()) {
        engine::Log::Error("LangImage on ", name(), ": mSpriteLang is empty");
        return;
    }
    LanguageConfig* cfg = LanguageConfig::Instance();
    int last = static_cast<int>(mSpriteLang.size()) - 1;
    // The empty check above keeps `last` at 0 or more, which clamp needs. Two sprites and index 2
    // give sprite 1; without a config, a single sprite gives 0.
    int index = cfg ? std::clamp(cfg->LangIndex(), 0, last) : std::min(LanguageConfig::kFallbackIndex, last);
    if (image->SetSprite(mSpriteLang[static_cast<size_t>(index)])) image->SetNativeSize();
}

}  // namespace game
