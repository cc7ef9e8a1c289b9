/*
 * Animates a progress bar in two stages, with the current tween kept in mTweener. OnOpen starts
 * the creep, whose end runs DelInitOver; FinishRest stops a creep still under way and fills the
 * bar, whose end runs DelLoadOver. In both stages the percentage is read back from the bar, so
 * text and bar agree.
 */
#include "rewardtasks/mmo_ui_loading.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/random.h"
#include "engine/tween/tweens.h"
#include "engine/ui/image.h"
#include "engine/ui/text.h"
#include "rewardtasks/mmo_field_check.h"
#include "rewardtasks/mmo_ui_text.h"
#include "rewardtasks/mmo_user_data.h"

namespace rewardtasks {

void MMOUILoading::OnInit() {
    CheckFields(*this, kClassName,
                {{"mGobFirstSign", mGobFirstSign.alive()},
                 {"mTxtProgress", mTxtProgress.alive()},
                 {"mImgProgress", mImgProgress.alive()}});
}

void MMOUILoading::OnOpen() {
    const bool first = !MMOUserData::Instance().HasFirstLoaded();
    SetShown(mGobFirstSign.get(), first);
    engine::Image* bar = mImgProgress.get();
    if (!bar) return;
    // The screen is reused between openings, so bar and text go back to zero here; otherwise the
    // last run's final value would show until the first tween update.
    bar->SetFillAmount(0);
    UpdateText();
    engine::Ref<MMOUILoading> self(this);
    const float to = engine::Random::Global().Range(kCreepMin, kCreepMax);
    // With a draw of 0.95 the bar creeps to 95 %, in 10 s on a first load and in 1 s on later
    // ones.
    mTweener = &engine::Tweens::Fill(*bar, to, first ? kFirstCreepTime : kCreepTime)
                    .OnUpdate([self] {
                        if (MMOUILoading* screen = self.get()) screen->UpdateText();
                    })
                    .OnComplete([self] {
                        if (MMOUILoading* screen = self.get()) screen->OnInitOver();
                    });
}

void MMOUILoading::FinishRest() {
    if (engine::Tween* creep = mTweener.get()) {
        // Both callbacks are cleared before the kill, so stopping the creep cannot run DelInitOver
        // or touch the text.
        creep->OnUpdate(nullptr).OnComplete(nullptr);
        creep->Kill();
    }
    engine::Image* bar = mImgProgress.get();
    // Without a bar there is nothing to animate, but the host still gets its completion, at once.
    if (!bar) {
        OnLoadOver();
        return;
    }
    engine::Ref<MMOUILoading> self(this);
    mTweener = &engine::Tweens::Fill(*bar, 1, kFinishTime)
                    .OnUpdate([self] {
                        if (MMOUILoading* screen = self.get()) screen->UpdateText();
                    })
                    .OnComplete([self] {
                        if (MMOUILoading* screen = self.get()) screen->OnLoadOver();
                    });
}

void MMOUILoading::UpdateText() {
    engine::Text* text = mTxtProgress.get();
    const engine::Image* bar = mImgProgress.get();
    if (!text || !bar) return;
    char buffer[32];
    // A fill of 0.5 is printed as the number 50.0; the clamp keeps the figure within 0 to 100
    // whatever the bar reports.
    std::snprintf(buffer, sizeof buffer, MMOUIText::LoadingFormat,
                  std::clamp(bar->fillAmount() * 100.0, 0.0, 100.0));
    text->SetText(buffer);
}

void MMOUILoading::OnInitOver() {
    if (DelInitOver) DelInitOver();
}

void MMOUILoading::OnLoadOver() {
    if (DelLoadOver) DelLoadOver();
}

bool MMOUILoading::IsMoving() const {
    const engine::Tween* tween = mTweener.get();
    return tween && tween->isActive();
}

}  // namespace rewardtasks
