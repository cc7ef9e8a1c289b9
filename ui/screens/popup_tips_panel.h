#pragma once
#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace ui {

// The one shared tip panel: made from its template on the first tip, shown until 1 s of game time
// after the last tip, then destroyed so that the next tip makes a new one. PopupTips shows the text of
// its template, the text given reaching only the debug log; PopupMessage shows its own text.
class PopupTipsPanel : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "ui/PopupTips";
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kOpenState = "Open";
    static constexpr float kShowSeconds = 1.0f;

    static void PopupTips(const std::string& txt);
    static void PopupTips(const std::string& txt, const engine::Color& color);
    // A tip that shows the text of language key `langKey` in place of the template's, for the
    // system's own messages (progress not being saved) rather than the game's tips.
    static void PopupMessage(const std::string& langKey);
    // The live panel, or null.
    static PopupTipsPanel* Current() { return shared_.get(); }
    static void ForgetCurrent() { shared_.reset(); }

    void SetText(const std::string& txt, const engine::Color& color);
    // Called by name when the show time is over.
    void DestroyTips();
    void OpenAnimator();
    void OnDestroy() override;

    engine::Ref<engine::Text> tipsText;

  private:
    static inline engine::Ref<PopupTipsPanel> shared_;
    // Shows `langKey`'s text now and from the text's own localiser; empty: the template's key.
    void ShowKey(const std::string& langKey);
    // The template's language key while a message stands in for it.
    std::optional<std::string> templateKey_;
};

}  // namespace ui
