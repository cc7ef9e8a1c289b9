#include "engine/ui/input_field.h"

#include <SDL2/SDL.h>

#include "engine/scene/game_object.h"
#include "engine/ui/event_system.h"

namespace engine {

namespace {
size_t CodepointCount(const std::string& s) {
    size_t n = 0;
    for (unsigned char c : s)
        if ((c & 0xC0) != 0x80) ++n;
    return n;
}

void PopCodepoint(std::string& s) {
    while (!s.empty()) {
        auto c = static_cast<unsigned char>(s.back());
        s.pop_back();
        if ((c & 0xC0) != 0x80) break;
    }
}

// Text input only matters with a window; without a video subsystem there is nothing to start.
void PlatformTextInput(bool on) {
    if (!SDL_WasInit(SDL_INIT_VIDEO)) return;
    if (on)
        SDL_StartTextInput();
    else
        SDL_StopTextInput();
}
}  // namespace

void InputField::SetText(const std::string& t) {
    std::string v = t;
    if (characterLimit > 0)
        while (CodepointCount(v) > static_cast<size_t>(characterLimit)) PopCodepoint(v);
    if (v == text_) return;
    text_ = v;
    UpdateLabel();
    onValueChanged.Invoke(text_);
}

void InputField::UpdateLabel() {
    if (Text* t = textComponent.get()) t->SetText(text_);
    if (Graphic* p = placeholder.get()) p->SetEnabled(text_.empty());
}

void InputField::ActivateInputField() {
    if (focused_ || !IsInteractable()) return;
    focused_ = true;
    if (EventSystem* es = EventSystem::current()) es->SetSelected(&gameObject());
    PlatformTextInput(true);
}

void InputField::DeactivateInputField() {
    if (!focused_) return;
    focused_ = false;
    PlatformTextInput(false);
    if (EventSystem* es = EventSystem::current(); es && es->selected() == &gameObject())
        es->SetSelected(nullptr);
    onEndEdit.Invoke(text_);
}

void InputField::OnPointerDown(PointerEventData&) {
    ActivateInputField();
}

void InputField::OnDeselect() {
    DeactivateInputField();
}

void InputField::OnDisable() {
    DeactivateInputField();
}

void InputField::OnTextInput(const std::string& utf8) {
    if (!focused_) return;
    std::string add;
    for (char c : utf8)
        if (c != '\n' && c != '\r') add += c;
    SetText(text_ + add);
}

void InputField::OnKey(UiKey key) {
    if (!focused_) return;
    if (key == UiKey::Backspace) {
        std::string t = text_;
        PopCodepoint(t);
        SetText(t);
    } else {
        DeactivateInputField();
    }
}

}  // namespace engine
