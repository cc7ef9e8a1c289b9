#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"
#include "ui/screens/ui_base.h"

namespace ui {

// Opens and closes screens by name under one root canvas. A screen is made fresh from its template
// at each open and destroyed at its close; a close refreshes the screen left on top of its layer.
// A plain object, made on first use.
class UIManager {
  public:
    static constexpr const char* kScreenPrefix = "ui/";
    static constexpr const char* kRootName = "UIRoot";

    static UIManager& Instance();
    // Replaces the manager; the current one's root canvas is destroyed first.
    static void SetInstance(std::unique_ptr<UIManager> manager);

    UIManager();

    void Open(const std::string& uiName, const ScreenArgs& param = {});
    void Close(const std::string& uiName, const ScreenArgs& param = {});
    UIBase* GetUI(const std::string& uiName) const;
    bool IsUIOpened(const std::string& uiName) const;
    void Refresh(const std::string& uiName);
    engine::Transform* GetUITrans(const std::string& uiName) const;
    float GetScaleFactor() const;
    void CloseAll();
    UIBase* GetTopUI(int layer) const;
    bool IsOnlyShow(const std::vector<std::string>& uiNames) const;

    engine::Transform* UIRoot() const { return root_.get(); }
    void SetUIRoot(engine::Transform* root);

  private:
    void sortByLayer(UIBase& screen) const;
    UIBase* getCurTopUI(int layer, const UIBase* excluded) const;

    std::map<std::string, engine::Ref<UIBase>> open_;
    engine::Ref<engine::Transform> root_;
};

}  // namespace ui
