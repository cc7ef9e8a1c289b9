/*
 * Presents one skin in two modes chosen by the second screen argument. For an offer, OnOpen
 * records the skin as pending and then waits: a rewarded advert leads through AdsCallback to the
 * unlock, while the close button leaves the skin pending. For a bought skin, OnOpen unlocks it and
 * closes the screen before returning. All three ways out close the screen and then call
 * resetLevel. Meanwhile, pressing, dragging and releasing on Mask let the player turn the model by
 * hand.
 */
#include "ui/screens/skin_get_ui.h"

#include "engine/core/log.h"
#include "game/level_controller.h"
#include "game/player_data.h"
#include "game/prefs_keys.h"
#include "game/screen_names.h"
#include "game/skin_manager.h"
#include "sdk/ads_utils.h"
#include "sdk/nbg_sdk_manager.h"
#include "ui/screens/preview_layers.h"
#include "ui/screens/screen_nodes.h"
#include "ui/screens/screen_texts.h"
#include "ui/screens/ui_manager.h"
#include "ui/widgets/click_listener.h"
#include "ui/widgets/drag_listener.h"
#include "ui/widgets/pointer_down_listener.h"
#include "ui/widgets/pointer_up_listener.h"
#include "ui/widgets/rotater.h"

namespace ui {

using engine::Log;
using game::PlayerData;

namespace {
constexpr const char* kScreen = "SkinGetUI";

// Reads argument i as text, whether the caller stored a std::string or a C string. The pointer
// form of any_cast gives null on a type mismatch instead of throwing, so a missing argument,
// another type or a null C string yields an empty string.
std::string ArgText(const ScreenArgs& args, size_t i) {
    if (i >= args.size()) return {};
    if (const auto* s = std::any_cast<std::string>(&args[i])) return *s;
    if (const auto* c = std::any_cast<const char*>(&args[i])) return *c ? *c : "";
    return {};
}
}  // namespace

void SkinGetUI::OnOpen(const ScreenArgs& param) {
    UIBase::OnOpen(param);
    engine::Ref<SkinGetUI> self(this);
    PointerDownListener::SetCallBack(Mask.get(), [self](const PointerEventData& e) {
        if (SkinGetUI* s = self.get()) s->onMaskPress(e);
    });
    PointerUpListener::SetCallBack(Mask.get(), [self](const PointerEventData& e) {
        if (SkinGetUI* s = self.get()) s->onMaskRelease(e);
    });
    DragListener::AddCallBack(
        Mask.get(),
        [self](const PointerEventData& e) {
            if (SkinGetUI* s = self.get()) s->onMaskDrag(e);
        },
        nullptr, nullptr);
    ClickListener::AddCallBack(CloseBtn.get(), [self](engine::Transform* t, const std::any& p) {
        if (SkinGetUI* s = self.get()) s->onCloseBtnClicked(t, p);
    });
    ClickListener::AddCallBack(ConfirmBtn.get(), [self](engine::Transform* t, const std::any& p) {
        if (SkinGetUI* s = self.get()) s->onConfirmBtnClicked(t, p);
    });

    // Argument 0 is the skin name and argument 1 the optional bought marker. With no second
    // argument the text is empty and is compared with the marker like any other.
    skin_ = ArgText(param, 0);
    if (skin_.empty()) Log::Error("SkinGetUI: opened without a skin name");
    const bool bought = ArgText(param, 1) == texts::kBoughtMarker;
    // A bought skin is never pending: writing it here would replace a skin a win offered earlier.
    if (!bought) PlayerData::Instance().SetGetSkin(skin_);

    engine::Transform* anchor = SkinPoint ? SkinPoint->Find(kModelChild) : nullptr;
    if (!anchor) Log::Error("SkinGetUI: SkinPoint or its model child is missing");
    preview_ = nodes::BuildSkinPreview(skin_, anchor, preview::RevealLayer(), kScreen);
    if (auto* sdk = nodes::Sdk(kScreen)) sdk->LogRewardAdBtnShow(texts::kRevealClaimPos);

    // Closing from inside OnOpen works because UIManager::Open enters the screen in its table
    // before it calls OnOpen; otherwise Close would find no entry.
    if (bought) {
        Log::Debug(texts::kBoughtLog);
        nodes::SetActive(ConfirmBtn, false, kScreen);
        game::SkinManager::Instance().UnlockSkin(skin_);
        UIManager::Instance().Close(game::screens::kSkinGetUI, {});
        resetLevel();
    }
}

void SkinGetUI::Update() {
    nodes::ShowPreview(preview_);
}

Rotater* SkinGetUI::rotater() const {
    Rotater* r = SkinPoint ? SkinPoint->gameObject().GetComponent<Rotater>() : nullptr;
    if (!r) Log::Error("SkinGetUI: SkinPoint has no Rotater");
    return r;
}

// Stops the Rotater while the pointer is down, so the model turns by the drag alone; onMaskRelease
// starts it again.
void SkinGetUI::onMaskPress(const PointerEventData&) {
    if (Rotater* r = rotater()) r->Stop();
}

void SkinGetUI::onMaskRelease(const PointerEventData&) {
    if (Rotater* r = rotater()) r->Play();
}

// Turns SkinPoint about the y axis by the horizontal movement since the last event. A drag of 40
// pixels to the right gives -0.5 * 40 = -20 degrees.
void SkinGetUI::onMaskDrag(const PointerEventData& e) {
    if (engine::Transform* point = SkinPoint.get())
        point->Rotate(engine::vec3(0, kDegreesPerPixel * e.delta.x, 0));
}

void SkinGetUI::onConfirmBtnClicked(engine::Transform*, const std::any&) {
    engine::Ref<SkinGetUI> self(this);
    sdk::AdsUtils::PlayReward(
        sdk::NBGRVPositionName::end_skin,
        [self](bool ok) {
            if (SkinGetUI* s = self.get()) s->AdsCallback(ok);
        },
        engine::Ref<engine::Component>(this));
}

// A failed advert changes nothing: the screen stays open and the skin stays pending, so the player
// can try again. On success the unlock comes before the pending mark is cleared, and skin_ is read
// before Close destroys the screen.
void SkinGetUI::AdsCallback(bool isSuccess) {
    if (!isSuccess) return;
    game::SkinManager::Instance().UnlockSkin(skin_);
    PlayerData::Instance().SetGetSkin(game::prefs::kNoPendingSkin);
    UIManager::Instance().Close(game::screens::kSkinGetUI, {});
    resetLevel();
}

void SkinGetUI::onCloseBtnClicked(engine::Transform*, const std::any&) {
    UIManager::Instance().Close(game::screens::kSkinGetUI, {});
    resetLevel();
}

// Runs after Close in each path, so it must not depend on this screen's fields; it uses the
// running level alone.
void SkinGetUI::resetLevel() const {
    if (game::LevelController* level = game::LevelController::Instance.get())
        level->ResetConfig();
    else
        Log::Error("SkinGetUI: no level is running to respawn the player");
}

}  // namespace ui
