/*
 * Loads a clip lazily from its path and reads that path from JSON.
 */
#include "engine/audio/audio_clip_ref.h"

namespace engine {

const std::shared_ptr<const AudioClip>& AudioClipRef::get() const {
    if (!tried_ && !path_.empty()) {
        // Set before the load, so a path that fails is not tried again by this reference.
        tried_ = true;
        clip_ = AudioClip::Load(path_);
    }
    return clip_;
}

Status FieldTraits<AudioClipRef>::Parse(const nlohmann::json& j, AudioClipRef& out, FieldContext&) {
    if (j.is_null()) {
        out = AudioClipRef();
        return Status::Ok();
    }
    if (!j.is_string()) return Status::Error("expected an audio clip's resource path");
    out = AudioClipRef(j.get<std::string>());
    return Status::Ok();
}

}  // namespace engine
