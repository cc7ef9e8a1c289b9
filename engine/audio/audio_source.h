#pragma once
#include <memory>
#include <vector>

#include "engine/audio/audio_backend.h"
#include "engine/audio/audio_clip_ref.h"
#include "engine/scene/component.h"

namespace engine {

// Plays clips on its object. Its state is kept on game time, the same with or without a device:
// isPlaying holds from Play until Stop, or until the clip's length has passed when not looping.
// Commands reach the backend at the end of the frame, so Play followed by SetLoop(true) in one frame
// starts a looping voice. Switching the source off or destroying it stops it.
class AudioSource : public Component {
  public:
    void OnDisable() override;
    void OnDestroy() override;

    const AudioClipRef& clip() const { return clip_; }
    void SetClip(AudioClipRef clip);
    bool loop() const { return loop_; }
    // Turning loop off while playing lets the current pass finish.
    void SetLoop(bool loop);
    float volume() const { return volume_; }
    // Clamped to 0..1.
    void SetVolume(float volume);

    // Starts the clip from its beginning (restarts it when playing). Without a clip: an error log.
    void Play();
    // Plays `clip` once over whatever plays, at volume x volumeScale; Stop ends it too.
    void PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale = 1);
    void Stop();
    bool isPlaying() const;
    // Seconds into the current pass of the clip started by Play; 0 when not playing.
    float time() const;

    // Sends pending commands to the backend (the audio system's end-of-frame pass).
    void Sync(AudioBackend& backend);

  private:
    friend class AudioSystem;
    struct OneShot {
        std::shared_ptr<const AudioClip> clip;
        float volume;
        double end;
        AudioBackend::Voice voice = 0;
    };
    void Track();
    double Now() const;

    AudioClipRef clip_;
    bool loop_ = false;
    float volume_ = 1;
    bool playing_ = false;
    double start_ = 0;  // game time the current pass began (looping) or the clip began
    double end_ = 0;    // game time a non-looping play ends
    std::shared_ptr<const AudioClip> playingClip_;
    std::vector<OneShot> oneShots_;
    // What the backend has been told.
    AudioBackend::Voice voice_ = 0;
    bool startPending_ = false;
    bool stopPending_ = false;
    bool voiceLoop_ = false;
    float voiceVolume_ = 1;
    bool tracked_ = false;
};

}  // namespace engine
