/*
 * Adds up frame time and calls back with the whole periods that have passed, carrying the
 * remainder over.
 */
#include "ui/widgets/update_component.h"

#include <cmath>

#include "engine/core/log.h"
#include "engine/time/time.h"

namespace ui {

void UpdateComponent::Update() {
    if (TimeFrame <= 0) {
        engine::Log::Error("UpdateComponent on ", name(), ": TimeFrame ", TimeFrame,
                           " is not positive; disabled");
        SetEnabled(false);
        return;
    }
    accumulator_ += engine::Time::deltaTime();
    if (accumulator_ < TimeFrame) return;
    // With TimeFrame 0.5, 0.3 left over and a 1.0 s frame, the sum 1.3 gives one call with 1.0 and
    // keeps 0.3.
    float elapsed = TimeFrame * std::floor(accumulator_ / TimeFrame);
    accumulator_ -= elapsed;
    if (!CallBack) return;
    UpdateCallBack cb = CallBack;
    cb(&transform(), Param, elapsed);
}

}  // namespace ui
