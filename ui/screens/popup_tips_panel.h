#pragma once
#include <string>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"
#include "engine/ui/text.h"

namespace ui {

// The one shared tip panel: made from its template on the first tip, shown until 1 s of game time
// after the last tip, then destroyed so that the next tip makes a new one. The panel shows the text of
// its template; the text given reaches only the debug log.
class PopupTipsPanel : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "ui/PopupTips";
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kOpenState = "Open";
    static constexpr float kShowSeconds = 1.0f;

    static void PopupTips(const std::string& txt);
    static void PopupTips(const std::string& txt, const engine::Color& color);
    // The live panel, or null.
    static PopupTipsPanel* Current() { return shared_.get(); }

    void SetText(const std::string& txt, const engine::Color& color);
    // Called by name when the show time is over.
    void DestroyTips();
    void OpenAnimator();
    void OnDestroy() override;

    engine::Ref<engine::Text> tipsText;

  private:
    static inline engine::Ref<PopupTipsPanel> shared_;
};

}  // namespace ui
