#include "game/lang_text.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/language_config.h"

namespace game {

namespace {
constexpr const char* kDefaultFont = "Default";
}

void LangText::Start() {
    engine::Text* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Error("LangText on ", name(), ": the object has no text");
        return;
    }
    LanguageConfig* cfg = LanguageConfig::Instance();
    if (!cfg) {
        // The asset's absence is logged by its loader; the key is all there is to show.
        text->SetFont(kDefaultFont);
        text->SetText(Key);
        return;
    }
    std::string font = cfg->TMPFont();
    text->SetFont(font.empty() ? kDefaultFont : font);
    text->SetText(cfg->GetLang(Key));
}

}  // namespace game
