/*
 * Hides the name input when the step is enabled, shows it by a delayed call, and runs DelExcute
 * once editing ends with some text.
 */
#include "rewardtasks/mmo_guide_input.h"

#include "engine/ui/input_field.h"
#include "rewardtasks/mmo_field_check.h"

namespace rewardtasks {

void MMOGuideInput::Awake() {
    CheckFields(*this, kClassName, {{"mIptUsername", mIptUsername.alive()}});
    engine::Ref<MMOGuideInput> self(this);
    // The listener holds the step through a Ref and checks it, so an input that outlives the step
    // calls nothing.
    if (engine::InputField* input = mIptUsername.get())
        input->onEndEdit.AddListener([self](const std::string& text) {
            if (MMOGuideInput* step = self.get()) step->OnInputEnd(text);
        });
}

void MMOGuideInput::OnEnable() {
    if (engine::InputField* input = mIptUsername.get()) SetShown(&input->gameObject(), false);
    // Scheduled by method name; OnDisable cancels with the same constant.
    Invoke(kDelayShowMethod, kShowDelay);
}

void MMOGuideInput::OnDisable() {
    // A step that ended must not show its input again.
    CancelInvoke(kDelayShowMethod);
}

void MMOGuideInput::DelayShow() {
    if (engine::InputField* input = mIptUsername.get()) SetShown(&input->gameObject(), true);
}

void MMOGuideInput::OnInputEnd(const std::string& pStr) {
    // Empty text leaves the step open, and DelExcute may not have been set.
    if (!pStr.empty() && DelExcute) DelExcute();
}

std::string MMOGuideInput::InputStr() const {
    const engine::InputField* input = mIptUsername.get();
    return input ? input->text() : std::string();
}

}  // namespace rewardtasks
