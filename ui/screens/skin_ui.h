#pragma once
#include <any>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "ui/screens/ui_base.h"

namespace engine {
class Text;
}

namespace ui {

// The skin shop: the catalogue in pages of six cells, the worn skin as a live 3D preview, the
// purchase of a random locked skin for 1000 coins and 200 coins for a rewarded advert.
class SkinUI : public UIBase {
  public:
    static constexpr int kPageSize = 6;
    static constexpr int kPrice = 1000;
    static constexpr int kAdvertCoins = 200;
    // The child of a cell shown only for unlocked skins.
    static constexpr const char* kUnlockedChild = "Unlocked";
    // Shown on a locked cell only: a padlock over the skin's dimmed colours.
    static constexpr const char* kLockedChild = "Locked";

    engine::Ref<engine::Text> MoneyTxt;
    engine::Ref<engine::Transform> SkinPoint;
    engine::Ref<engine::Transform> CloseBtn;
    engine::Ref<engine::Transform> PageRightBtn;
    engine::Ref<engine::Transform> PageLeftBtn;
    engine::Ref<engine::Transform> AdsBtn;
    engine::Ref<engine::Transform> BuyBtn;
    std::vector<engine::Ref<engine::Transform>> PageSpots;
    engine::Ref<engine::Transform> RectGroup;
    engine::Ref<engine::GameObject> Item;
    engine::Color GrayColor{0.5f, 0.5f, 0.5f, 1};
    std::string GraySp;
    std::string ActiveSp;

    void OnOpen(const ScreenArgs& param) override;
    void OnRefresh() override;
    void Update() override;

    void setPage();
    void setItem(engine::Transform* trans, const std::string& skinName);
    void onItemValueChanged(engine::Transform* trans, const std::any& param, bool v);
    void onCloseBtnClicked(engine::Transform* trans, const std::any& param);
    void onPageRightBtnClicked(engine::Transform* trans, const std::any& param);
    void onPageLeftBtnClicked(engine::Transform* trans, const std::any& param);
    void onAdsBtnClicked(engine::Transform* trans, const std::any& param);
    void onBuyBtnClicked(engine::Transform* trans, const std::any& param);
    void AdsCallback(bool isSuccess);

    int page() const { return page_; }
    const std::vector<engine::Ref<engine::Transform>>& cells() const { return items_; }
    engine::GameObject* preview() const { return preview_.get(); }

  private:
    int pageCount() const;
    void pageDots(int pages);
    void buyState();
    void showPreview(const std::string& skin);

    int page_ = 0;
    std::vector<engine::Ref<engine::Transform>> items_;
    std::deque<engine::Ref<engine::Transform>> pool_;
    engine::Ref<engine::GameObject> preview_;
};

}  // namespace ui
