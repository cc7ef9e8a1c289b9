#include "ui/widgets/lang_text.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/font_library.h"
#include "engine/ui/text.h"
#include "game/language_config.h"

namespace ui {

void LangText::Start() {
    auto* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Error("LangText on ", name(), ": no text on the object");
        return;
    }
    const game::LanguageConfig* config = game::LanguageConfig::Instance();
    if (!config) {
        engine::Log::Error("LangText on ", name(), ": no localisation asset; '", Key, "' stays as it is");
        return;
    }
    // A font asset this build does not provide keeps the template's font; missing glyphs fall back to
    // the CJK font anyway.
    if (std::string font = config->TMPFont(); !font.empty() && engine::FontLibrary::Instance().HasFont(font))
        text->SetFont(font);
    text->SetText(config->GetLang(Key));
}

}  // namespace ui
