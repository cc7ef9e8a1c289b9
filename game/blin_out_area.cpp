/*
 * Subtracts a signed step from an image's alpha every frame; the sign carries the direction
 * between the turns at 1.0 and 0.5.
 */
#include "game/blin_out_area.h"

#include "engine/core/log.h"
#include "engine/time/time.h"
#include "engine/ui/image.h"

namespace game {

void BlinOutArea::Start() {
    mAlphaStep = Speed * engine::Time::deltaTime();
    engine::Image* img = Img.get();
    if (!img) {
        engine::Log::Error("BlinOutArea '", name(), "': no Img to pulse");
        return;
    }
    engine::Color c = img->color();
    c.a = 1.0f;
    img->SetColor(c);
}

void BlinOutArea::Update() {
    engine::Image* img = Img.get();
    if (!img) return;
    engine::Color c = img->color();
    if (c.a >= 1.0f) mAlphaStep = Speed * engine::Time::deltaTime();
    // Negative, so the subtraction below raises alpha: with Speed 1 and a 0.02 s frame, 0.5
    // becomes 0.52.
    if (c.a <= 0.5f) mAlphaStep = -Speed * engine::Time::deltaTime();
    c.a -= mAlphaStep;
    img->SetColor(c);
}

}  // namespace game
