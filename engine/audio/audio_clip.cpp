/*
 * Forwards loading by path to the audio system, whose cache answers repeats.
 */
#include "engine/audio/audio_clip.h"

#include "engine/audio/audio_system.h"

namespace engine {

std::shared_ptr<const AudioClip> AudioClip::Load(const std::string& path) {
    return AudioSystem::Get().LoadClip(path);
}

}  // namespace engine
