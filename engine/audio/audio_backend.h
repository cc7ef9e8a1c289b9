#pragma once
#include <cstdint>
#include <filesystem>
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/core/status.h"

namespace engine {

// Where sources' sounds go. Sources keep their own bookkeeping on game time; a backend only decodes
// clips and runs voices. Voice ids are never reused; an id of a finished voice is ignored.
class AudioBackend {
  public:
    using Voice = uint64_t;
    virtual ~AudioBackend() = default;
    virtual const char* name() const = 0;
    virtual bool hasDevice() const = 0;
    // Decodes a WAV file into a clip named `name`.
    virtual Result<std::shared_ptr<const AudioClip>> LoadClip(const std::filesystem::path& file,
                                                              const std::string& name) = 0;
    // Starts a voice (0 when none could start). volume is 0..1.
    virtual Voice Start(const AudioClip& clip, bool loop, float volume) = 0;
    virtual void Stop(Voice voice) = 0;
    virtual void SetVolume(Voice voice, float volume) = 0;
    // A looping voice ends once its current pass is over, `remaining` seconds from now.
    virtual void EndLoop(Voice voice, float remaining) = 0;
    // Application pause: every voice holds, then resumes where it was.
    virtual void SetPaused(bool paused) = 0;
    // Voices started and not yet stopped or known to have ended.
    virtual int activeVoices() const = 0;
};

}  // namespace engine
