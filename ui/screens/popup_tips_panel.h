#pragma once
#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/component.h"

namespace engine {
class Text;
}

namespace ui {

// The one shared tip panel: a root object of its own made from the tip template on first use. The
// panel shows its template's text; a tip asked for while one shows keeps it up until 1 s after the
// last request.
class PopupTipsPanel : public engine::Component {
  public:
    static constexpr const char* kTemplatePath = "ui/PopupTips";
    static constexpr const char* kShowState = "Show";
    static constexpr const char* kOpenState = "Open";
    static constexpr const char* kCloseMethod = "DestroyTips";
    static constexpr float kShowTime = 1.0f;

    engine::Ref<engine::Text> tipsText;

    static void PopupTips(const std::string& txt);
    static void PopupTips(const std::string& txt, const engine::Color& color);
    // The live panel, or null.
    static PopupTipsPanel* Current() { return current_.get(); }

    void SetText(const std::string& txt, const engine::Color& color);
    void DestroyTips();
    void OpenAnimator();
    void OnDestroy() override;

  private:
    static inline engine::Ref<PopupTipsPanel> current_;
};

}  // namespace ui
