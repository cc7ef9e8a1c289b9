#pragma once
#include "engine/scene/component.h"

namespace game {

class SoundClip;

// A sound source on a scene object: clip, loop, play, stop, volume. Stand-in for engine::AudioSource
// (see SoundClip): it keeps the play state, so callers and tests see what would sound.
class SoundSource : public engine::Component {
public:
    const SoundClip* clip = nullptr;
    bool loop = false;
    float volume = 1.0f;

    void Play();
    void Stop();
    bool isPlaying() const;

private:
    bool playing_ = false;
    double startedAt_ = 0;
};

}  // namespace game
