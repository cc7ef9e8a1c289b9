#pragma once
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/core/ref.h"

namespace engine {

class Engine;
class AudioSource;
class ComponentRegistry;

// The process's audio: one backend, the clip cache, and the end-of-frame pass that sends sources'
// commands to the backend (the Draw stage, so it also runs while paused).
class AudioSystem {
  public:
    // The SDL_mixer backend, or the null backend when `headless` or when no device opens (one warning).
    static void Install(Engine& engine, bool headless);
    // A given backend (tests).
    static void Install(Engine& engine, std::unique_ptr<AudioBackend> backend);
    // The installed system; a null-backend one when none was installed.
    static AudioSystem& Get();
    // Stops every voice and closes the device.
    static void Shutdown();

    AudioBackend& backend() { return *backend_; }
    // Cached by resource path; a missing clip logs an error and answers null.
    std::shared_ptr<const AudioClip> LoadClip(const std::string& path);
    void ClearClipCache() { clips_.clear(); }

    // The end-of-frame pass.
    void Sync(bool paused);
    // Sources with commands or voices to watch register here (AudioSource does it itself).
    void Track(AudioSource& source);

  private:
    explicit AudioSystem(std::unique_ptr<AudioBackend> backend);
    std::unique_ptr<AudioBackend> backend_;
    std::map<std::string, std::shared_ptr<const AudioClip>, std::less<>> clips_;
    std::vector<Ref<AudioSource>> tracked_;
    bool paused_ = false;
};

// "AudioSource" with fields "clip", "loop" and "volume".
void RegisterAudioComponents(ComponentRegistry& registry);

}  // namespace engine
