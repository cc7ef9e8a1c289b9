#pragma once
#include <string>

#include "engine/core/ref.h"
#include "engine/ui/event_handlers.h"
#include "engine/ui/selectable.h"
#include "engine/ui/text.h"
#include "engine/ui/ui_event.h"

namespace engine {

// A one-line text entry. A press selects it and starts the platform's text input; typed text is
// appended up to characterLimit characters (0: no limit); Return, Escape or a press elsewhere ends
// the edit and reports the text (onEndEdit). The placeholder shows while the text is empty.
class InputField : public Selectable,
                   public IPointerDownHandler,
                   public IPointerClickHandler,
                   public IDeselectHandler,
                   public IKeyboardHandler {
  public:
    const std::string& text() const { return text_; }
    void SetText(const std::string& t);
    bool isFocused() const { return focused_; }
    void ActivateInputField();
    void DeactivateInputField();

    UiEvent<const std::string&> onValueChanged;
    UiEvent<const std::string&> onEndEdit;

    void OnPointerDown(PointerEventData& e) override;
    void OnPointerClick(PointerEventData&) override {}
    void OnDeselect() override;
    void OnTextInput(const std::string& utf8) override;
    void OnKey(UiKey key) override;
    void Awake() override { UpdateLabel(); }
    void OnDisable() override;

    std::string text_;
    int characterLimit = 0;
    Ref<Text> textComponent;
    Ref<Graphic> placeholder;

  private:
    void UpdateLabel();
    bool focused_ = false;
};

}  // namespace engine
