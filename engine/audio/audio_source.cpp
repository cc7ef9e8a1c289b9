/*
 * Keeps play state on game time and turns it into backend calls in two steps. SetLoop, SetVolume,
 * Play and PlayOneShot record what is wanted and call Track when there is something to send, which
 * puts the source on the audio system's list; Sync then starts, adjusts or ends voices at the end
 * of the frame. Stop, and Play for the voice it replaces, reach the backend at once. isPlaying and
 * time read the clock and do not ask the backend.
 */
#include "engine/audio/audio_source.h"

#include <algorithm>
#include <cmath>

#include "engine/audio/audio_system.h"
#include "engine/core/log.h"
#include "engine/scene/game_object.h"
#include "engine/time/time.h"

namespace engine {

double AudioSource::Now() const {
    return Time::timeAsDouble();
}

void AudioSource::OnDisable() {
    Stop();
}
void AudioSource::OnDestroy() {
    Stop();
}

void AudioSource::Track() {
    // One list entry per source; Sync clears the flag when nothing is left to watch.
    if (tracked_) return;
    tracked_ = true;
    AudioSystem::Get().Track(*this);
}

void AudioSource::SetClip(AudioClipRef clip) {
    // A clip already playing goes on, held by playingClip_, until the next Play.
    clip_ = std::move(clip);
}

void AudioSource::SetLoop(bool loop) {
    if (loop == loop_) return;
    if (playing_ && !loop && playingClip_) {
        // The pass under way finishes; the sound ends with it.
        const double len = playingClip_->length();
        const double now = Now();
        // Rounds up to the end of the current pass: started at 10 with a 2 s clip, at 15 two
        // passes are done, so it ends at 10 + 3 * 2 = 16.
        end_ = len > 0 ? start_ + (std::floor((now - start_) / len) + 1) * len : now;
    } else if (playing_ && loop && Now() >= end_) {
        playing_ = false;  // already over: setting loop does not bring it back
    }
    loop_ = loop;
    if (playing_) Track();
}

void AudioSource::SetVolume(float volume) {
    volume_ = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
    if (voice_ || startPending_ || !oneShots_.empty()) Track();
}

void AudioSource::Play() {
    const std::shared_ptr<const AudioClip>& c = clip_.get();
    if (!c) {
        if (clip_.empty()) Log::Error("AudioSource on '", gameObject().name(), "': Play without a clip");
        return;  // a missing clip has been logged by its load
    }
    if (voice_) {
        AudioSystem::Get().backend().Stop(voice_);
        voice_ = 0;
    }
    playingClip_ = c;
    playing_ = true;
    start_ = Now();
    end_ = start_ + c->length();
    startPending_ = true;
    Track();
}

void AudioSource::PlayOneShot(const std::shared_ptr<const AudioClip>& clip, float volumeScale) {
    if (!clip) {
        Log::Error("AudioSource on '", gameObject().name(), "': PlayOneShot without a clip");
        return;
    }
    float scale = std::isfinite(volumeScale) ? std::max(0.0f, volumeScale) : 0.0f;
    oneShots_.push_back({clip, scale, Now() + clip->length(), 0});
    Track();
}

void AudioSource::Stop() {
    playing_ = false;
    startPending_ = false;
    // An idle source must not call Get(), which would create a system when none is installed.
    AudioBackend* backend = voice_ || !oneShots_.empty() ? &AudioSystem::Get().backend() : nullptr;
    if (voice_) backend->Stop(voice_);
    voice_ = 0;
    for (const OneShot& s : oneShots_)
        if (s.voice) backend->Stop(s.voice);
    oneShots_.clear();
}

bool AudioSource::isPlaying() const {
    const double now = Now();
    if (playing_ && (loop_ || now < end_)) return true;
    return std::any_of(oneShots_.begin(), oneShots_.end(), [now](const OneShot& s) { return now < s.end; });
}

float AudioSource::time() const {
    const double now = Now();
    if (!playing_ || !playingClip_ || (!loop_ && now >= end_)) return 0;
    const double len = playingClip_->length();
    if (len <= 0) return 0;
    const double elapsed = now - start_;
    return static_cast<float>(loop_ ? std::fmod(elapsed, len) : std::min(elapsed, len));
}

void AudioSource::Sync(AudioBackend& backend) {
    const double now = Now();
    const bool mainPlaying = playing_ && (loop_ || now < end_);
    if (!mainPlaying) {
        playing_ = false;
        startPending_ = false;
        voice_ = 0;  // a finished voice ended on its own
    }
    if (startPending_) {
        startPending_ = false;
        voice_ = backend.Start(*playingClip_, loop_, volume_);
        voiceLoop_ = loop_;
        voiceVolume_ = volume_;
    } else if (voice_) {
        if (voiceVolume_ != volume_) {
            backend.SetVolume(voice_, volume_);
            voiceVolume_ = volume_;
        }
        if (voiceLoop_ && !loop_) {
            backend.EndLoop(voice_, static_cast<float>(end_ - now));
            // Keeps EndLoop from being sent again; if loop comes back on before the end, the
            // branch below restarts the clip.
            voiceLoop_ = false;
        } else if (!voiceLoop_ && loop_) {
            // A voice cannot be told to loop once started: restart it looping.
            backend.Stop(voice_);
            start_ = now;
            voice_ = backend.Start(*playingClip_, true, volume_);
            voiceLoop_ = true;
        }
    }
    // Shots whose time is up go first, so a zero-length one does not start.
    std::erase_if(oneShots_, [now](const OneShot& s) { return s.end <= now; });
    // The volume is worked out at the start and capped at 1: 0.5 with a scale of 3 gives 1.5, sent
    // as 1.
    for (OneShot& s : oneShots_)
        if (!s.voice) s.voice = backend.Start(*s.clip, false, std::min(1.0f, volume_ * s.volume));
    // False makes the audio system drop this source from its list after the call.
    tracked_ = mainPlaying || !oneShots_.empty();
}

}  // namespace engine
