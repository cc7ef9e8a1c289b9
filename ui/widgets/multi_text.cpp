/*
 * Applies a string and its font size together, once in Awake, from a single language check so that
 * both belong to the same variant.
 */
#include "ui/widgets/multi_text.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/text.h"
#include "game/device_language.h"

namespace ui {

void MultiText::Awake() {
    auto* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Error("MultiText on '", name(), "': no text");
        return;
    }
    bool chinese = game::DeviceLanguage::IsChinese();
    // An empty string is shown as such, without falling back to the other language.
    text->SetText(chinese ? CHNTxt : ENTxt);
    text->SetFontSize(chinese ? CHNFontSize : ENFontSize);
}

void MultiText::CloseTip() {
    gameObject().SetActive(false);
}

}  // namespace ui
