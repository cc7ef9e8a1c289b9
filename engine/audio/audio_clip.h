#pragma once
#include <memory>
#include <string>

namespace engine {

// Decoded sound, shared by every source that plays it. Clips come from AudioClip::Load (resource path,
// cached) and live while anything holds them.
class AudioClip {
  public:
    // The clip at `path` under the content roots ("sounds/step" finds "sounds/step.wav"), cached per
    // path. A missing or unreadable clip logs an error and answers null (and is tried again next time).
    static std::shared_ptr<const AudioClip> Load(const std::string& path);

    AudioClip(std::string name, float length, int frequency, int channels)
        : name_(std::move(name)), length_(length), frequency_(frequency), channels_(channels) {}
    virtual ~AudioClip() = default;

    const std::string& name() const { return name_; }
    // Seconds of one pass.
    float length() const { return length_; }
    int frequency() const { return frequency_; }
    int channels() const { return channels_; }

  private:
    std::string name_;
    float length_;
    int frequency_;
    int channels_;
};

}  // namespace engine
