/*
 * Plays clips through SDL2_mixer and maps voice ids onto its channels. Start writes a fresh id
 * into owner_ at the channel the mixer picked; Stop, SetVolume and EndLoop go back from id to
 * channel through ChannelOf, which answers -1 once the sound is over. An id stays in owner_ after
 * its sound ends by itself, until the channel is reused, so lookups must also ask Mix_Playing.
 * Open comes first, as it opens the mixer and sizes owner_.
 */
#include "engine/audio/sdl_audio_backend.h"

#include <algorithm>
#include <cmath>

#include <SDL.h>
#include <SDL_mixer.h>

#include "engine/core/log.h"

namespace engine {

namespace {
constexpr int kChannels = 32;

// Owns its chunk: the samples are freed with the last holder of the clip.
class SdlClip : public AudioClip {
  public:
    SdlClip(std::string name, float length, int frequency, int channels, Mix_Chunk* chunk)
        : AudioClip(std::move(name), length, frequency, channels), chunk_(chunk) {}
    ~SdlClip() override { Mix_FreeChunk(chunk_); }
    Mix_Chunk* chunk() const { return chunk_; }

  private:
    Mix_Chunk* chunk_;
};

int MixVolume(float v) {
    // 0.5 becomes 64 of the mixer's 128.
    return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * MIX_MAX_VOLUME));
}
}  // namespace

std::unique_ptr<SdlAudioBackend> SdlAudioBackend::Open(std::string& error) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        error = SDL_GetError();
        return nullptr;
    }
    if (Mix_OpenAudio(MIX_DEFAULT_FREQUENCY, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        error = Mix_GetError();
        // The audio subsystem stays up for the process: quitting it joins SDL's device watcher, which
        // sleeps in 0.1 s steps, and that wait fell on the start-up of every machine without a sound
        // device.
        return nullptr;
    }
    std::unique_ptr<SdlAudioBackend> b(new SdlAudioBackend());
    // Sized by the count the mixer really gave, which can differ from the request.
    b->owner_.assign(static_cast<size_t>(Mix_AllocateChannels(kChannels)), 0);
    return b;
}

SdlAudioBackend::~SdlAudioBackend() {
    Mix_HaltChannel(-1);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Result<std::shared_ptr<const AudioClip>> SdlAudioBackend::LoadClip(const std::filesystem::path& file,
                                                                   const std::string& name) {
    Mix_Chunk* chunk = Mix_LoadWAV(file.string().c_str());
    if (!chunk) return Status::Error(file.string() + ": " + Mix_GetError());
    int freq = 0, channels = 0;
    Uint16 format = 0;
    // Mix_LoadWAV converts to the device's format, so the length is worked out from that, not from
    // the file: 88200 bytes of 16-bit stereo at 44100 Hz are 0.5 s.
    Mix_QuerySpec(&freq, &format, &channels);
    const int frame = channels * (SDL_AUDIO_BITSIZE(format) / 8);
    float length =
        freq > 0 && frame > 0 ? static_cast<float>(static_cast<double>(chunk->alen) / frame / freq) : 0;
    return std::shared_ptr<const AudioClip>(std::make_shared<SdlClip>(name, length, freq, channels, chunk));
}

AudioBackend::Voice SdlAudioBackend::Start(const AudioClip& clip, bool loop, float volume) {
    // Clips from another backend carry no chunk to play.
    const auto* sdl = dynamic_cast<const SdlClip*>(&clip);
    if (!sdl) {
        Log::Error("audio clip '", clip.name(), "' was not loaded by the device backend");
        return 0;
    }
    int ch = Mix_PlayChannel(-1, sdl->chunk(), loop ? -1 : 0);
    if (ch < 0) {
        // Every channel is busy: grow the mixer rather than drop the sound.
        owner_.resize(static_cast<size_t>(Mix_AllocateChannels(static_cast<int>(owner_.size()) * 2)), 0);
        ch = Mix_PlayChannel(-1, sdl->chunk(), loop ? -1 : 0);
    }
    if (ch < 0 || static_cast<size_t>(ch) >= owner_.size()) {
        Log::Warning("audio clip '", clip.name(), "' could not start: ", Mix_GetError());
        return 0;
    }
    Mix_Volume(ch, MixVolume(volume));
    Voice v = next_++;
    // Replaces the id of a voice that ended here, which from now on is found nowhere.
    owner_[static_cast<size_t>(ch)] = v;
    return v;
}

int SdlAudioBackend::ChannelOf(Voice voice) const {
    // Idle channels can hold 0, so 0 must not be searched for.
    if (voice == 0) return -1;
    // A paused channel still counts as playing, so voices keep their channels through a pause.
    for (size_t ch = 0; ch < owner_.size(); ++ch)
        if (owner_[ch] == voice) return Mix_Playing(static_cast<int>(ch)) ? static_cast<int>(ch) : -1;
    return -1;
}

void SdlAudioBackend::Stop(Voice voice) {
    int ch = ChannelOf(voice);
    if (ch < 0) return;
    Mix_HaltChannel(ch);
    owner_[static_cast<size_t>(ch)] = 0;
}

void SdlAudioBackend::SetVolume(Voice voice, float volume) {
    if (int ch = ChannelOf(voice); ch >= 0) Mix_Volume(ch, MixVolume(volume));
}

void SdlAudioBackend::EndLoop(Voice voice, float remaining) {
    // Milliseconds, 0.25 s giving 250; at least 1, because a smaller value would cancel the expiry
    // and let the loop run on.
    if (int ch = ChannelOf(voice); ch >= 0)
        Mix_ExpireChannel(ch, std::max(1, static_cast<int>(std::lround(remaining * 1000.0f))));
}

void SdlAudioBackend::SetPaused(bool paused) {
    if (paused)
        Mix_Pause(-1);
    else
        Mix_Resume(-1);
}

int SdlAudioBackend::activeVoices() const {
    int n = 0;
    for (size_t ch = 0; ch < owner_.size(); ++ch)
        if (owner_[ch] != 0 && Mix_Playing(static_cast<int>(ch))) ++n;
    return n;
}

}  // namespace engine
