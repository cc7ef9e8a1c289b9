/*
 * Runs a sliding help panel whose contact button opens a link made from the device's product name.
 * ContactLink does the text work as a static function that needs no screen, and OnClickContact
 * passes its result to the device and logs a refusal.
 */
#include "rewardtasks/mmo_ui_help.h"

#include <cstdio>
#include <vector>

#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "engine/ui/button.h"
#include "rewardtasks/mmo_field_check.h"
#include "rewardtasks/mmo_panel_motion.h"
#include "rewardtasks/mmo_ui_text.h"

namespace rewardtasks {

void MMOUIHelp::OnInit() {
    CheckFields(*this, kClassName,
                {{"mCvsBg", mCvsBg.alive()},
                 {"mRctBg", mRctBg.alive()},
                 {"mBtnClose", mBtnClose.alive()},
                 {"mBtnContact", mBtnContact.alive()}});
    engine::Ref<MMOUIHelp> self(this);
    BindBtn(mBtnClose.get(), [self] {
        if (MMOUIHelp* screen = self.get()) screen->OnClickClose();
    });
    BindBtn(mBtnContact.get(), [self] {
        if (MMOUIHelp* screen = self.get()) screen->OnClickContact();
    });
}

void MMOUIHelp::OnOpen() {
    MMOPanelMotion::Show(mCvsBg.get(), mRctBg.get(), {0, MMOPanelMotion::kHiddenY});
}

void MMOUIHelp::OnClickClose() {
    engine::Ref<MMOUIHelp> self(this);
    MMOPanelMotion::Hide(mCvsBg.get(), mRctBg.get(), [self] {
        if (MMOUIHelp* screen = self.get()) screen->Close();
    });
}

void MMOUIHelp::OnClickContact() {
    const std::string link = ContactLink(engine::Device::productName());
    if (!engine::Device::OpenURL(link))
        engine::Log::Warning("MMOUIHelp: the contact link ", link, " was not opened");
}

std::string MMOUIHelp::ContactLink(std::string_view productName) {
    std::string product(productName);
    const std::string removed = MMOUIText::ProductNameRemoved;
    // The empty check prevents an endless loop, since an empty text is found at the same place
    // every time. The search resumes at the cut: removing "ab" from "abxab" cuts at 0, then at 1,
    // and leaves "x".
    for (size_t at = product.find(removed); !removed.empty() && at != std::string::npos;
         at = product.find(removed, at))
        product.erase(at, removed.size());
    const std::string topic = engine::Device::PercentEncode(MMOUIText::ContactText);
    // Encoding follows the removal, because percent-encoding can change the very characters the
    // removal looks for.
    const std::string game = engine::Device::PercentEncode(product);
    // The format's length already counts its conversion specifiers, which the two texts replace,
    // so adding both lengths leaves room to spare. The extra 1 is for the terminating zero.
    std::vector<char> buffer(std::string_view(MMOUIText::ContactLinkFormat).size() + topic.size() +
                             game.size() + 1);
    std::snprintf(buffer.data(), buffer.size(), MMOUIText::ContactLinkFormat, topic.c_str(), game.c_str());
    return buffer.data();
}

}  // namespace rewardtasks
