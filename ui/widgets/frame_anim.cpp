/*
 * Shows the first picture on Awake, then loops through the rest on summed frame time, but only
 * once Play has been called.
 */
#include "ui/widgets/frame_anim.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace ui {

void FrameAnim::Awake() {
    if (Sprites.empty()) {
        engine::Log::Error("FrameAnim on '", name(), "': no pictures");
        return;
    }
    Show(0);
}

void FrameAnim::Play() {
    IsPlaying = true;
    Elapsed = 0;
    Index = 0;
}

void FrameAnim::Update() {
    if (!IsPlaying || Sprites.empty()) return;
    // This frame's time is added after the test, so a picture changes on the update after its time
    // ran out, and the surplus counts towards the next.
    if (Elapsed >= TimePerFrame) {
        Elapsed -= TimePerFrame;
        // With three pictures, index 2 is followed by 0.
        Index = (Index + 1) % static_cast<int>(Sprites.size());
        Show(Index);
    }
    Elapsed += engine::Time::deltaTime();
}

void FrameAnim::Show(int index) {
    auto* image = GetComponent<engine::Image>();
    if (!image) {
        engine::Log::Error("FrameAnim on '", name(), "': the object has no image");
        return;
    }
    image->SetSprite(Sprites[static_cast<size_t>(index)]);
    if (NeedNativeSize) image->SetNativeSize();
}

}  // namespace ui
