/*
 * Runs the skin shop around page_, the index of the page on show. Opening, refreshing and turning
 * a page all lead to setPage, which recycles the cells, binds each one to a skin name and lets
 * setItem draw it. Turning on the worn skin's toggle raises onItemValueChanged, and that is how
 * the 3D preview gets built, both on opening and on a tap. Coins change through the advert and the
 * purchase; buyState matches the buy button to the balance.
 */
#include "ui/screens/skin_ui.h"

#include <algorithm>

#include "engine/core/log.h"
#include "engine/core/saturating.h"
#include "engine/scene/engine.h"
#include "engine/scene/layers.h"
#include "engine/scene/template.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "engine/ui/toggle.h"
#include "game/level_controller.h"
#include "game/player_data.h"
#include "game/screen_names.h"
#include "game/skin_manager.h"
#include "sdk/ads_utils.h"
#include "sdk/nbg_sdk_manager.h"
#include "ui/screens/preview_layers.h"
#include "ui/screens/screen_nodes.h"
#include "ui/screens/screen_texts.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/click_listener.h"
#include "ui/widgets/toggle_listener.h"

namespace ui {

using engine::Log;
using game::PlayerData;
using game::SkinManager;

namespace {
constexpr const char* kScreen = "SkinUI";

engine::Toggle* ToggleOf(engine::Transform* t) {
    return t ? t->gameObject().GetComponent<engine::Toggle>() : nullptr;
}
}  // namespace

void SkinUI::OnOpen(const ScreenArgs& param) {
    UIBase::OnOpen(param);
    engine::Ref<SkinUI> self(this);
    // Binds a click to a member function. The inner lambda copies self and fn, since it outlives
    // this call, while the outer one is used here alone. BuyBtn is missing from the list because
    // buyState binds it according to the balance.
    auto bind = [&](engine::Ref<engine::Transform>& node,
                    void (SkinUI::*fn)(engine::Transform*, const std::any&)) {
        ClickListener::AddCallBack(node.get(), [self, fn](engine::Transform* t, const std::any& p) {
            if (SkinUI* s = self.get()) (s->*fn)(t, p);
        });
    };
    bind(CloseBtn, &SkinUI::onCloseBtnClicked);
    bind(PageRightBtn, &SkinUI::onPageRightBtnClicked);
    bind(PageLeftBtn, &SkinUI::onPageLeftBtnClicked);
    bind(AdsBtn, &SkinUI::onAdsBtnClicked);
    buyState();
    nodes::SetText(MoneyTxt, std::to_string(PlayerData::Instance().CurGold()), kScreen);
    const auto& list = SkinManager::Instance().SkinList;
    auto it = std::find(list.begin(), list.end(), SkinManager::Instance().CurSkin());
    // Opens on the page that holds the worn skin: index 13 with six cells a page gives 13 / 6 = 2,
    // the third page. A worn skin that is not in the catalogue opens page 0.
    page_ = it == list.end() ? 0 : static_cast<int>(it - list.begin()) / kPageSize;
    setPage();
    if (auto* sdk = nodes::Sdk(kScreen)) sdk->LogRewardAdBtnShow(texts::kShopCoinPos);
}

// UIManager::Close calls this when a screen above in the same layer goes away, so coins spent and
// skins unlocked in the meantime show up here. page_ is kept.
void SkinUI::OnRefresh() {
    UIBase::OnRefresh();
    nodes::SetText(MoneyTxt, std::to_string(PlayerData::Instance().CurGold()), kScreen);
    buyState();
    setPage();
}

void SkinUI::Update() {
    nodes::ShowPreview(preview_);
}

// Sets the picture and the click handler together, so the button's look and its behaviour agree.
// It has to run again whenever the balance may have crossed kPrice.
void SkinUI::buyState() {
    engine::Image* face = BuyBtn ? BuyBtn->gameObject().GetComponent<engine::Image>() : nullptr;
    if (PlayerData::Instance().CurGold() < kPrice) {
        nodes::SetSprite(face, GraySp, kScreen);
        ClickListener::AddCallBack(BuyBtn.get(), nullptr);
    } else {
        engine::Ref<SkinUI> self(this);
        ClickListener::AddCallBack(BuyBtn.get(), [self](engine::Transform* t, const std::any& p) {
            if (SkinUI* s = self.get()) s->onBuyBtnClicked(t, p);
        });
        nodes::SetSprite(face, ActiveSp, kScreen);
    }
}

// Rounds up: 12 skins give 17 / 6 = 2 pages and 13 give 18 / 6 = 3. An empty catalogue gives 0
// pages, and setPage then hides both arrows.
int SkinUI::pageCount() const {
    const int n = static_cast<int>(SkinManager::Instance().SkinList.size());
    return (n + kPageSize - 1) / kPageSize;
}

// Rebuilds the current page from page_, which the callers have already put in range. Cells are
// hidden and reused instead of destroyed, so turning pages creates new ones only when the pool
// runs dry.
void SkinUI::setPage() {
    for (auto& cell : items_)
        if (engine::Transform* t = cell.get()) {
            t->gameObject().SetActive(false);
            pool_.push_back(cell);
        }
    items_.clear();
    // A copy: choosing the worn skin's cell below may not change the list, but a cell's callback
    // must never see it move under this loop.
    const std::vector<std::string> list = SkinManager::Instance().SkinList;
    engine::Ref<SkinUI> self(this);
    // Stops at the end of the list, so a last page may be short: with 13 skins, page 2 starts at
    // index 12 and shows one cell.
    for (int i = page_ * kPageSize; i < page_ * kPageSize + kPageSize && i < static_cast<int>(list.size());
         ++i) {
        engine::Transform* cell = nullptr;
        // A pooled Ref may have lost its object; such entries are dropped until a live cell turns
        // up or the pool is empty.
        while (!cell && !pool_.empty()) {
            cell = pool_.front().get();
            pool_.pop_front();
        }
        if (cell) {
            cell->gameObject().SetActive(true);
            // Moves the reused cell behind its siblings, so the order under RectGroup follows the
            // catalogue whatever place the cell had before.
            cell->SetAsLastSibling();
        } else {
            engine::GameObject* item = Item.get();
            if (!item || !RectGroup) {
                Log::Error("SkinUI: Item or RectGroup is not set; no cells are shown");
                break;
            }
            engine::GameObject* clone = engine::Instantiate(*item, RectGroup.get(), false);
            if (!clone) break;
            clone->SetActive(true);
            cell = &clone->transform();
        }
        items_.emplace_back(cell);
        const std::string& skin = list[static_cast<size_t>(i)];
        // The new callback must be in place before setItem. A reused cell would otherwise report
        // the skin it showed earlier when setItem turns it on, and that skin would be worn and
        // previewed.
        ToggleListener::SetToggleCallBack(
            cell,
            [self](engine::Transform* t, const std::any& p, bool v) {
                if (SkinUI* s = self.get()) s->onItemValueChanged(t, p, v);
            },
            skin);
        setItem(cell, skin);
    }
    const int pages = pageCount();
    // The right arrow hides on the last page and the left one on the first. With 3 pages, page 2
    // fails 2 < 2 and page 0 fails 0 > 0.
    nodes::SetActive(PageRightBtn, page_ < pages - 1, kScreen);
    nodes::SetActive(PageLeftBtn, page_ > 0, kScreen);
    pageDots(pages);
    if (page_ >= 0 && page_ < static_cast<int>(PageSpots.size())) {
        if (engine::Toggle* spot = ToggleOf(PageSpots[static_cast<size_t>(page_)].get())) spot->SetIsOn(true);
    } else if (!PageSpots.empty()) {
        Log::Error("SkinUI: no page dot for page ", page_);
    }
}

// PageSpots grows and is never shortened; spare dots are hidden. With 3 dots and 20 skins there
// are 4 pages, so one copy is added. If a copy cannot be made the loop ends, and setPage logs the
// page that has no dot.
void SkinUI::pageDots(int pages) {
    // One dot a page: the template's dots are shown or hidden, and copies of the last one are added
    // when the catalogue has more pages than the template has dots.
    while (static_cast<int>(PageSpots.size()) < pages) {
        engine::Transform* last = PageSpots.empty() ? nullptr : PageSpots.back().get();
        if (!last) {
            Log::Error("SkinUI: no page dot to copy for page ", PageSpots.size());
            break;
        }
        engine::GameObject* copy = engine::Instantiate(last->gameObject(), last->parent(), false);
        if (!copy) break;
        // The copied dot may be the lit one, so the copy is switched off without an event; setPage
        // lights the right dot afterwards.
        if (engine::Toggle* t = ToggleOf(&copy->transform())) t->SetIsOnWithoutNotify(false);
        PageSpots.emplace_back(&copy->transform());
    }
    for (size_t i = 0; i < PageSpots.size(); ++i)
        if (engine::Transform* dot = PageSpots[i].get())
            dot->gameObject().SetActive(static_cast<int>(i) < pages);
}

// Draws a cell for one skin and must set every state both ways, because a pooled cell still
// carries the tint, toggle and child visibility of its last skin. The icon and swatch are
// optional, but without a toggle the function returns before the locked and unlocked looks are
// applied.
void SkinUI::setItem(engine::Transform* trans, const std::string& skinName) {
    if (!trans) return;
    engine::Transform* iconNode = trans->Find(texts::kIconField);
    engine::Image* icon = iconNode ? iconNode->gameObject().GetComponent<engine::Image>() : nullptr;
    nodes::SetSprite(icon, nodes::SkinIconSprite(skinName), kScreen);
    engine::Transform* unlockedOnly = trans->Find(kUnlockedChild);
    if (unlockedOnly)
        if (engine::Transform* swatch = unlockedOnly->Find("Swatch"))
            if (auto* img = swatch->gameObject().GetComponent<engine::Image>())
                img->SetColor(nodes::SkinBodyColor(skinName));
    engine::Toggle* toggle = ToggleOf(trans);
    if (!toggle) {
        Log::Error("SkinUI: the cell of ", skinName, " has no toggle");
        return;
    }
    if (SkinManager::Instance().IsSkinUnlocked(skinName)) {
        // Full white removes the dimming that a locked skin may have left on this reused icon.
        if (icon) icon->SetColor(engine::Color(1));
        toggle->SetInteractable(true);
        if (unlockedOnly) unlockedOnly->gameObject().SetActive(true);
        // Only a cell turning on builds the preview: a reused cell already on keeps the one it built.
        toggle->SetIsOn(skinName == SkinManager::Instance().CurSkin());
    } else {
        // Each locked skin keeps its own colour, dimmed toward grey, so the cells tell skins apart.
        const engine::Color own = nodes::SkinBodyColor(skinName);
        // Halfway between the skin's colour and GrayColor: with grey at 0.5, a channel of 1.0
        // becomes 0.75 and one of 0.2 becomes 0.35. Alpha is fixed at 1.
        if (icon)
            icon->SetColor(engine::Color(glm::mix(engine::vec3(own), engine::vec3(GrayColor), 0.5f), 1.0f));
        // Turning the toggle off may raise a change event, but onItemValueChanged ignores the
        // value false, so the worn skin is untouched.
        toggle->SetIsOn(false);
        toggle->SetInteractable(false);
        if (unlockedOnly) unlockedOnly->gameObject().SetActive(false);
    }
    if (engine::Transform* lock = trans->Find(kLockedChild))
        lock->gameObject().SetActive(!SkinManager::Instance().IsSkinUnlocked(skinName));
}

// Reacts to the cell that turns on and ignores the one that turns off, so a switch between two
// cells wears one skin and builds one preview. The skin name comes from the parameter bound in
// setPage.
void SkinUI::onItemValueChanged(engine::Transform*, const std::any& param, bool v) {
    if (!v) return;
    const std::string* skin = std::any_cast<std::string>(&param);
    if (!skin) {
        Log::Error("SkinUI: a cell's parameter is not a skin name");
        return;
    }
    SkinManager::Instance().SetSkin(*skin);
    showPreview(*skin);
}

void SkinUI::showPreview(const std::string& skin) {
    engine::Transform* point = SkinPoint.get();
    if (!point) {
        Log::Error("SkinUI: SkinPoint is not set");
        return;
    }
    // The old model is detached before it is destroyed, so SkinPoint is already free of it when
    // the new one is built, whenever the destruction takes effect. Child 0 is taken as the old
    // preview, so SkinPoint should hold nothing else.
    if (point->childCount() > 0) {
        engine::GameObject& first = point->GetChild(0)->gameObject();
        first.transform().SetParent(nullptr);
        engine::Destroy(&first);
    }
    preview_ = nodes::BuildSkinPreview(skin, point, preview::ShopLayer(), kScreen);
}

void SkinUI::onPageLeftBtnClicked(engine::Transform*, const std::any&) {
    if (page_ <= 0) return;
    --page_;
    setPage();
}

// Checks the range again, although setPage hides the arrow on the last page, because setPage
// relies on a valid page_.
void SkinUI::onPageRightBtnClicked(engine::Transform*, const std::any&) {
    if (page_ >= pageCount() - 1) return;
    ++page_;
    setPage();
}

void SkinUI::onAdsBtnClicked(engine::Transform*, const std::any&) {
    engine::Ref<SkinUI> self(this);
    sdk::AdsUtils::PlayReward(
        sdk::NBGRVPositionName::get_coin,
        [self](bool ok) {
            if (SkinUI* s = self.get()) s->AdsCallback(ok);
        },
        engine::Ref<engine::Component>(this));
}

void SkinUI::AdsCallback(bool isSuccess) {
    if (!isSuccess) return;
    PlayerData& data = PlayerData::Instance();
    data.SetCurGold(engine::SaturatingAdd(data.CurGold(), kAdvertCoins));
    nodes::SetText(MoneyTxt, std::to_string(data.CurGold()), kScreen);
    // The balance has just risen, so below the price the button's state still holds. At 850 coins
    // the reward gives 1050, which passes 1000 and enables buying.
    if (data.CurGold() >= kPrice) buyState();
}

// Tests the price again at the click, since the balance may have dropped after buyState bound the
// handler. An empty name means there is no skin to sell, and it returns before any coins are
// taken. With 1250 coins a purchase leaves 250.
void SkinUI::onBuyBtnClicked(engine::Transform*, const std::any&) {
    PlayerData& data = PlayerData::Instance();
    if (data.CurGold() < kPrice) return;
    const std::string skin = SkinManager::Instance().GetRandomUnlockedSkin();
    if (skin.empty()) return;
    SkinManager::Instance().UnlockSkin(skin);
    data.SetCurGold(data.CurGold() - kPrice);
    nodes::SetText(MoneyTxt, std::to_string(data.CurGold()), kScreen);
    // The marker puts SkinGetUI in bought mode, where it closes itself during this call. The
    // balance is therefore stored and shown first.
    UIManager::Instance().Open(game::screens::kSkinGetUI,
                               {std::string(skin), std::string(texts::kBoughtMarker)});
}

void SkinUI::onCloseBtnClicked(engine::Transform*, const std::any&) {
    UIManager::Instance().Close(game::screens::kSkinUI, {});
    if (game::LevelController* level = game::LevelController::Instance.get())
        level->ResetConfig();
    else
        Log::Error("SkinUI.onCloseBtnClicked: no level is running");
}

}  // namespace ui
