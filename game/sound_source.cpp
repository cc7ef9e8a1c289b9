/*
 * Works out whether a clip would still sound from its start time and the game clock, so no
 * per-frame step is needed.
 */
#include "game/sound_source.h"

#include "engine/time/time.h"
#include "game/sound_clip.h"

namespace game {

void SoundSource::Play() {
    if (!clip) return;
    playing_ = true;
    startedAt_ = engine::Time::timeAsDouble();
}

void SoundSource::Stop() { playing_ = false; }

bool SoundSource::isPlaying() const {
    if (!playing_ || !clip) return false;
    return loop || engine::Time::timeAsDouble() - startedAt_ < clip->length();
}

}  // namespace game
