#pragma once
#include <unordered_map>

#include "engine/audio/audio_backend.h"

namespace engine {

// No device: clips are decoded for their length, voices are only counted. A one-shot voice counts until
// stopped or until game time passes its end.
class NullAudioBackend : public AudioBackend {
  public:
    const char* name() const override { return "null"; }
    bool hasDevice() const override { return false; }
    Result<std::shared_ptr<const AudioClip>> LoadClip(const std::filesystem::path& file,
                                                      const std::string& name) override;
    Voice Start(const AudioClip& clip, bool loop, float volume) override;
    void Stop(Voice voice) override;
    void SetVolume(Voice voice, float volume) override;
    void EndLoop(Voice voice, float remaining) override;
    void SetPaused(bool) override {}
    int activeVoices() const override;

  private:
    struct Entry {
        double end;  // game time; infinite while looping
        float volume;
    };
    void Prune() const;
    mutable std::unordered_map<Voice, Entry> voices_;
    Voice next_ = 1;
};

}  // namespace engine
