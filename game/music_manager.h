#pragma once
#include <any>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/ref.h"
#include "engine/scene/transform.h"

namespace engine {
class AudioClip;
class AudioSource;
}  // namespace engine

namespace game {

// The game's sound service: a music channel, one-shot effects that remove themselves, and at most one
// looping effect, by name from the audio folder. Made on first use; the two switches are read from
// the stored settings then, and ActiveSound/ActiveBGM change them afterwards.
class MusicManager {
  public:
    static constexpr const char* kMusicObjectName = "MusicSource";
    static constexpr const char* kEffectsObjectName = "SoundEffects";
    // Extra life of a one-shot effect object after its clip ends, in seconds of real time.
    static constexpr float kRemoveAfterClip = 1.0f;

    static MusicManager& Instance();
    static void ResetInstance();

    void PlaySound(const std::string& name);
    void PlayButtonSound(const std::shared_ptr<const engine::AudioClip>& ac);
    void PlaySoundLoop(const std::string& name);
    void StopLoopSounds();
    // Destroys `param` when it holds a live scene object.
    void removeSound(const std::any& param);
    void PlayBGM(const std::string& name);
    void ActiveBGM(bool active);
    void ActiveSound(bool active);
    void SetBGMVolume(float volume);
    void SetSoundVolume(float volume);
    void StopBGM();

    engine::Ref<engine::AudioSource> MusicSource;
    engine::Ref<engine::Transform> EffectsParent;
    float SoundVolume = 1.0f;
    bool MusicOn = true;
    bool EffectsOn = true;
    std::vector<engine::Ref<engine::AudioSource>> LoopSources;

  private:
    MusicManager();
    void EnsureObjects();
    void PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip, const std::string& objectName);
};

}  // namespace game
