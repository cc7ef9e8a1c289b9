/*
 * Gives the module's screens their common start and close. Awake lowers the top edge on notched
 * devices if the screen asks for it and then calls OnInit, while Close hands the screen to the
 * module's screen manager. The notch test trusts a recognised device model first and falls back to
 * the shape of the drawable area.
 */
#include "rewardtasks/mmo_ui_base.h"

#include <charconv>
#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/render/screen.h"
#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "rewardtasks/mmo_module.h"
#include "rewardtasks/mmo_ui_manager.h"

namespace rewardtasks {
namespace {

// A whole text of decimal digits (with an optional sign) as an int.
bool ReadDecimal(std::string_view text, int& out) {
    if (text.empty()) return false;
    const char* end = text.data() + text.size();
    auto [ptr, ec] = std::from_chars(text.data(), end, out);
    // Stopping before the end counts as failure, so "12a" is refused although from_chars reads 12
    // from it; a number too large for int fails through ec.
    return ec == std::errc() && ptr == end;
}

}  // namespace

void MMOUIBase::Awake() {
    if (AdaptIphoneX) {
        mRect = dynamic_cast<engine::RectTransform*>(&transform());
        // Only the top edge moves and x is kept. This happens before OnInit, so a screen's own
        // setup already sees the final rectangle; a transform that is not a RectTransform is left
        // alone.
        if (engine::RectTransform* rect = mRect.get(); rect && IsIphoneX())
            rect->SetOffsetMax({rect->offsetMax().x, -mInset});
    }
    OnInit();
}

void MMOUIBase::OnClose() {
    if (DelClose) DelClose();
}

bool MMOUIBase::IsOpened() const {
    return gameObject().activeSelf();
}

bool MMOUIBase::IsIphoneX() {
    const glm::ivec2 size = engine::Screen::drawableSize();
    return IsIphoneX(engine::Device::model(), size.x, size.y);
}

bool MMOUIBase::IsIphoneX(std::string_view model, int width, int height) {
    const std::string_view prefix = kDeviceModelPrefix;
    if (const size_t at = model.find(prefix); at != std::string_view::npos) {
        std::string_view rest = model;
        rest.remove_prefix(at + prefix.size());
        const size_t comma = rest.find(',');
        int major = 0, minor = 0;
        // The numbers on both sides of the first comma are needed: after the prefix, "12,8" gives
        // major 12 and minor 8. If either cannot be read, the shape test below decides.
        if (comma != std::string_view::npos) {
            std::string_view second = rest.substr(comma + 1);
            second = second.substr(0, second.find(','));
            if (ReadDecimal(rest.substr(0, comma), major) && ReadDecimal(second, minor)) {
                // Major 12 is settled here either way, so 12,8 is false whatever its screen shape.
                // A model such as 10,1 matches none of these cases and goes on to the shape test.
                if (major == 12) return minor != 8;
                if (major == 10 && (minor == 3 || minor == 6)) return true;
                if (major > 10) return true;
            }
        }
    }
    if (width <= 0 || height <= 0) return false;
    // Both sides are converted before dividing, since integer division would drop the fraction:
    // 1000 by 2165 gives 2.165, not 2. Height over width means that the test fits a portrait
    // screen.
    const double ratio = static_cast<double>(height) / static_cast<double>(width);
    return std::abs(ratio - kNotchRatio) <= kNotchRatioTolerance;
}

void MMOUIBase::Close() {
    MMOModule* module = MMOModule::Instance();
    MMOUIManager* manager = module ? module->UIMgr() : nullptr;
    if (!manager) {
        engine::Log::Error(gameObject().name(), ": no module screen manager to close the screen");
        return;
    }
    manager->CloseUI(this);
}

void MMOUIBase::BindBtn(engine::Button* pBtn, std::function<void()> pDel) {
    if (!pBtn) {
        engine::Log::Error(gameObject().name(), ": a button to bind is missing in the template");
        return;
    }
    // Each call adds a listener, so binding the same button twice runs both actions on one click.
    pBtn->onClick.AddListener(std::move(pDel));
}

}  // namespace rewardtasks
