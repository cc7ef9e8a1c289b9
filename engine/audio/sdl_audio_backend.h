#pragma once
#include <vector>

#include "engine/audio/audio_backend.h"

namespace engine {

// SDL2_mixer on the default audio device: one mixer channel per voice.
class SdlAudioBackend : public AudioBackend {
  public:
    // Opens the device; null (with the reason in `error`) when none opens.
    static std::unique_ptr<SdlAudioBackend> Open(std::string& error);
    ~SdlAudioBackend() override;

    const char* name() const override { return "sdl_mixer"; }
    bool hasDevice() const override { return true; }
    Result<std::shared_ptr<const AudioClip>> LoadClip(const std::filesystem::path& file,
                                                      const std::string& name) override;
    Voice Start(const AudioClip& clip, bool loop, float volume) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void EndLoop(Voice voice, float remaining) override;
    void SetPaused(bool paused) override;
    int activeVoices() const override;

  private:
    SdlAudioBackend() = default;
    int ChannelOf(Voice voice) const;
    std::vector<Voice> owner_;  // voice playing on each channel, 0 for none
    Voice next_ = 1;
};

}  // namespace engine
