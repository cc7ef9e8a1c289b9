#pragma once
#include <optional>
#include <string>

namespace game {

// An audio clip by resource path with its length in seconds.
//
// Stand-in until engine/audio lands: clips are WAV files under the content roots, and only their
// header is read. Sound sources (SoundSource) keep play state without producing sound. Replace both
// with engine::AudioClip and engine::AudioSource when that layer exists.
class SoundClip {
public:
    // The clip at `path` (without extension), cached; null when no such clip exists (logged once per
    // path, so a loop asked for every step does not flood the log).
    static const SoundClip* Load(const std::string& path);
    // Makes a clip known without a file (generated content).
    static const SoundClip* Define(const std::string& path, float length);
    static void ClearCache();

    const std::string& path() const { return path_; }
    float length() const { return length_; }

private:
    std::string path_;
    float length_ = 0;
};

}  // namespace game
