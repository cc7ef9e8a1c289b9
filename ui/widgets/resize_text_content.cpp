#include "ui/widgets/resize_text_content.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"

namespace ui {

void ResizeTextContent::Resize() {
    auto* text = GetComponent<engine::Text>();
    auto* rect = dynamic_cast<engine::RectTransform*>(&transform());
    if (!text || !rect) {
        if (!warned_) engine::Log::Error("ResizeTextContent on '", name(), "': no text on a UI node");
        warned_ = true;
        return;
    }
    TxtStr = text->text();
    // The font library sets a whole text when it is measured or drawn, so no glyphs are prepared
    // ahead for TxtFont: the preferred height below already measures these characters.
    rect->SetSizeWithCurrentAnchors(engine::RectTransform::Axis::Vertical, text->preferredHeight());
}

}  // namespace ui
