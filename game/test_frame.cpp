/*
 * Writes the frame rate once, in Start, from that frame's delta time.
 */
#include "game/test_frame.h"

#include <cmath>
#include <string>

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/text.h"

namespace game {

void TestFrame::Start() {
    engine::Text* text = GetComponent<engine::Text>();
    if (!text) {
        engine::Log::Error("TestFrame on ", name(), ": the object has no text");
        return;
    }
    float dt = engine::Time::deltaTime();
    // Guards the division below against zero.
    if (dt <= 0) {
        engine::Log::Warning("TestFrame on ", name(), ": a frame of no game time has no rate");
        return;
    }
    // Adding a half before floor rounds to nearest: 0.017 s gives 58.8, shown as 59.
    text->SetText(std::to_string(static_cast<int>(std::floor(1.0f / dt + 0.5f))));
}

}  // namespace game
