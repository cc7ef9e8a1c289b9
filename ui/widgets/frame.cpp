/*
 * Start finds the image and shows the first picture; Update then adds up frame time and advances
 * by one picture when a period is full.
 */
#include "ui/widgets/frame.h"

#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace ui {

void Frame::Start() {
    Elapsed = 0;
    Index = 0;
    Target = GetComponent<engine::Image>();
    if (!Target) engine::Log::Error("Frame on '", name(), "': the object has no image");
    if (Frames.empty()) engine::Log::Error("Frame on '", name(), "': no pictures");
    Show(0);
}

void Frame::Update() {
    if (Frames.empty()) return;
    if (FramePerSecond <= 0) {
        if (!warned_) engine::Log::Error("Frame on '", name(), "': FramePerSecond must be above 0");
        warned_ = true;
        return;
    }
    Elapsed += engine::Time::deltaTime();
    float period = 1.0f / FramePerSecond;
    if (Elapsed < period) return;
    int last = static_cast<int>(Frames.size()) - 1;
    if (Index < last) {
        Show(++Index);
    } else if (Loop) {
        Index = 0;
        Show(0);
    }
    // Keeping the remainder holds the average rate: at 24 pictures per second a period is about
    // 0.042 s, so a first frame of 0.05 s leaves about 0.008 s.
    Elapsed -= period;
}

void Frame::Show(int index) {
    engine::Image* image = Target.get();
    // Start calls this even with no pictures; the bounds test then makes it do nothing.
    if (image && index < static_cast<int>(Frames.size()))
        image->SetSprite(Frames[static_cast<size_t>(index)]);
}

}  // namespace ui
