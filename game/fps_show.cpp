/*
 * Writes the frame rate of a single frame into the object's text, then repeats through a timed
 * call to itself.
 */
#include "game/fps_show.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace game {

void FPSShow::setFps() {
    // Scheduled first, so the early returns below do not end the repetition.
    Invoke("setFps", kPeriod);
    engine::Text* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Error("FPSShow on ", name(), ": the object has no text");
        return;
    }
    float dt = engine::Time::deltaTime();
    if (dt <= 0) {
        engine::Log::Warning("FPSShow on ", name(),
                             ": a frame of no game time has no rate; the text is kept");
        return;
    }
    // Rounded down: 0.016 s gives 62.5, shown as 62.
    text->SetText(std::to_string(static_cast<int>(std::floor(1.0f / dt))));
}

}  // namespace game
