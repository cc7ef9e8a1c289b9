#pragma once
#include <memory>
#include <string>

#include "engine/audio/audio_clip.h"
#include "engine/scene/field_traits.h"

namespace engine {

// A clip named by resource path in a template, loaded on first use, or a clip handed over by code.
class AudioClipRef {
  public:
    AudioClipRef() = default;
    explicit AudioClipRef(std::string path) : path_(std::move(path)) {}
    AudioClipRef(std::shared_ptr<const AudioClip> clip) : clip_(std::move(clip)), tried_(true) {}

    const std::string& path() const { return path_; }
    bool empty() const { return path_.empty() && !clip_; }
    // The clip, or null (a missing path logs its error once).
    const std::shared_ptr<const AudioClip>& get() const;

  private:
    std::string path_;
    mutable std::shared_ptr<const AudioClip> clip_;
    mutable bool tried_ = false;
};

// A resource path text, or null for none.
template <>
struct FieldTraits<AudioClipRef> {
    static Status Parse(const nlohmann::json& j, AudioClipRef& out, FieldContext&);
};

}  // namespace engine
