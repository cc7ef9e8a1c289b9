/*
 * Walks the player through a sequence that drives the real screens. A completed step arrives in
 * OnStepExcuteFrom with its index; if that step is the current one, OnStepExcute shows the next
 * step or closes the guide, and ExcuteByIndex then performs the action tied to the finished index.
 * mIndex ties these together: it names the current step and moves past the last one when the guide
 * ends.
 */
#include "rewardtasks/mmo_ui_guide.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "rewardtasks/mmo_field_check.h"
#include "rewardtasks/mmo_guide_input.h"
#include "rewardtasks/mmo_guide_step.h"
#include "rewardtasks/mmo_module.h"
#include "rewardtasks/mmo_ui_fill.h"
#include "rewardtasks/mmo_ui_main.h"
#include "rewardtasks/mmo_ui_manager.h"
#include "rewardtasks/mmo_user_data.h"

namespace rewardtasks {
namespace {

MMOUIManager* Manager() {
    MMOModule* module = MMOModule::Instance();
    return module ? module->UIMgr() : nullptr;
}

}  // namespace

void MMOUIGuide::OnInit() {
    mSteps.clear();
    engine::Ref<MMOUIGuide> self(this);
    for (MMOGuideStep* step : MMOUIManager::GetChildList<MMOGuideStep>(transform())) {
        // The index is read before the append, and a child without a step still takes a slot, so
        // indexes equal child positions. Skipping such a child would shift the later steps onto
        // the wrong actions in ExcuteByIndex.
        const int index = static_cast<int>(mSteps.size());
        mSteps.emplace_back(step);
        if (step)
            step->DelExcute = [self, index] {
                if (MMOUIGuide* guide = self.get()) guide->OnStepExcuteFrom(index);
            };
    }
    if (mSteps.empty())
        engine::Log::Error(kClassName, " on '", gameObject().name(), "': the guide has no steps");
}

void MMOUIGuide::OnOpen() {
    mIndex = 0;
    for (size_t i = 1; i < mSteps.size(); ++i)
        if (MMOGuideStep* step = mSteps[i].get()) SetShown(&step->gameObject(), false);
    if (MMOGuideStep* first = StepAt(0)) SetShown(&first->gameObject(), true);
}

void MMOUIGuide::OnStepExcute() {
    // The finished index is kept because mIndex moves on before the action runs. If the action
    // makes the old step report again, its index no longer matches mIndex and the report is
    // ignored.
    const int done = mIndex;
    if (MMOGuideStep* step = StepAt(done)) SetShown(&step->gameObject(), false);
    ++mIndex;
    if (mIndex < static_cast<int>(mSteps.size())) {
        if (MMOGuideStep* next = StepAt(mIndex)) SetShown(&next->gameObject(), true);
    } else {
        MMOUserData::Instance().FinishGuide();
        Close();
    }
    ExcuteByIndex(done);
}

// The first three cases build on each other: 0 opens the form with its input hidden, 1 puts the
// guide's text into it, and 2 submits that text through the same method as the form's button.
void MMOUIGuide::ExcuteByIndex(int pIndex) {
    MMOUIManager* manager = Manager();
    switch (pIndex) {
        case 0:
            if (MMOUIFill* fill = manager ? manager->OpenUI<MMOUIFill>() : nullptr) fill->SetInput("");
            break;
        case 1: {
            auto* input = dynamic_cast<MMOGuideInput*>(StepAt(1));
            if (!input) break;
            if (MMOUIFill* fill = manager ? manager->GetUI<MMOUIFill>() : nullptr)
                fill->SetInput(input->InputStr());
            break;
        }
        case 2:
            if (MMOUIFill* fill = manager ? manager->GetUI<MMOUIFill>() : nullptr) fill->OnClickSubmit();
            break;
        case 3:
            if (manager) manager->CloseUI<MMOUIMain>();
            break;
        case 4:
            if (DelGuideOver) DelGuideOver();
            break;
        default:
            break;
    }
}

std::vector<MMOGuideStep*> MMOUIGuide::Steps() const {
    std::vector<MMOGuideStep*> out;
    out.reserve(mSteps.size());
    for (const auto& s : mSteps) out.push_back(s.get());
    return out;
}

// Gives none both for an index outside the list and for a slot whose step is absent or destroyed,
// so callers need only one test.
MMOGuideStep* MMOUIGuide::StepAt(int index) const {
    if (index < 0 || static_cast<size_t>(index) >= mSteps.size()) return nullptr;
    return mSteps[static_cast<size_t>(index)].get();
}

void MMOUIGuide::OnStepExcuteFrom(int index) {
    if (index != mIndex) {
        engine::Log::Debug(kClassName, ": step ", index, " completed while step ", mIndex, " shows; ignored");
        return;
    }
    OnStepExcute();
}

}  // namespace rewardtasks
