/*
 * Stands in for a device by bookkeeping alone: a voice is an entry with the game time it ends and
 * its volume. Stop, SetVolume and EndLoop look the id up and do nothing when it is gone, and
 * activeVoices drops ended entries before counting.
 */
#include "engine/audio/null_audio_backend.h"

#include <limits>

#include <SDL.h>

#include "engine/time/time.h"

namespace engine {

// SDL's WAV reader needs no device, so the null backend knows real clip lengths.
Result<std::shared_ptr<const AudioClip>> NullAudioBackend::LoadClip(const std::filesystem::path& file,
                                                                    const std::string& name) {
    SDL_AudioSpec spec;
    Uint8* data = nullptr;
    Uint32 bytes = 0;
    if (!SDL_LoadWAV(file.string().c_str(), &spec, &data, &bytes))
        return Status::Error(file.string() + ": " + SDL_GetError());
    // Only the byte count is needed from here on.
    SDL_FreeWAV(data);
    const int frame = spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
    if (spec.freq <= 0 || frame <= 0) return Status::Error(file.string() + ": no samples");
    // For 16-bit mono at 22050 Hz a frame is 2 bytes, so 44100 bytes last 1 s.
    float length = static_cast<float>(static_cast<double>(bytes) / frame / spec.freq);
    return std::shared_ptr<const AudioClip>(
        std::make_shared<AudioClip>(name, length, spec.freq, spec.channels));
}

AudioBackend::Voice NullAudioBackend::Start(const AudioClip& clip, bool loop, float volume) {
    // Ids start at 1, since 0 means no voice.
    Voice v = next_++;
    double end = loop ? std::numeric_limits<double>::infinity() : Time::timeAsDouble() + clip.length();
    voices_[v] = {end, volume};
    return v;
}

void NullAudioBackend::Stop(Voice voice) {
    voices_.erase(voice);
}

void NullAudioBackend::SetVolume(Voice voice, float volume) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.volume = volume;
}

void NullAudioBackend::EndLoop(Voice voice, float remaining) {
    if (auto it = voices_.find(voice); it != voices_.end()) it->second.end = Time::timeAsDouble() + remaining;
}

void NullAudioBackend::Prune() const {
    const double now = Time::timeAsDouble();
    // An infinite end is never reached, so a looping voice stays until Stop or EndLoop.
    std::erase_if(voices_, [now](const auto& v) { return v.second.end <= now; });
}

int NullAudioBackend::activeVoices() const {
    Prune();
    return static_cast<int>(voices_.size());
}

}  // namespace engine
