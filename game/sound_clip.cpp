/*
 * Serves clips from a process-wide cache that owns them and also remembers paths that failed. Load
 * looks there first, then reads the length from the WAV header and registers it through Define,
 * which also accepts clips without a file. Returned pointers last until their path is defined
 * again or ClearCache runs.
 */
#include "game/sound_clip.h"

#include <cstdint>
#include <cstring>
#include <fstream>
#include <map>
#include <memory>
#include <set>

#include "engine/core/log.h"
#include "engine/scene/resources.h"

namespace game {

namespace {

struct ClipCache {
    std::map<std::string, std::unique_ptr<SoundClip>, std::less<>> clips;
    std::set<std::string, std::less<>> missing;
};
ClipCache& Cache() {
    static ClipCache c;
    return c;
}

// The top byte is widened before the shift, since a value of 128 or more would overflow a signed
// int.
uint32_t Le32(const unsigned char* p) { return p[0] | (p[1] << 8) | (p[2] << 16) | (uint32_t(p[3]) << 24); }

// Length of a RIFF/WAVE file from its header: data size over byte rate.
std::optional<float> WavLength(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    unsigned char head[12];
    if (!in.read(reinterpret_cast<char*>(head), 12) || std::memcmp(head, "RIFF", 4) || std::memcmp(head + 8, "WAVE", 4))
        return std::nullopt;
    uint32_t byteRate = 0;
    unsigned char chunk[8];
    while (in.read(reinterpret_cast<char*>(chunk), 8)) {
        uint32_t size = Le32(chunk + 4);
        if (!std::memcmp(chunk, "fmt ", 4)) {
            unsigned char fmt[16];
            // The size check also keeps the subtraction of 16 below from wrapping round.
            if (size < 16 || !in.read(reinterpret_cast<char*>(fmt), 16)) return std::nullopt;
            byteRate = Le32(fmt + 8);
            // Chunks are padded to even length, hence the extra byte for odd sizes. A fmt chunk of
            // 18 bytes skips the 2 left after the 16 read.
            in.seekg(size - 16 + (size & 1), std::ios::cur);
        } else if (!std::memcmp(chunk, "data", 4)) {
            // Zero means no usable fmt chunk came before the data. Otherwise 176400 bytes at 88200
            // per second give 2 seconds.
            if (byteRate == 0) return std::nullopt;
            return static_cast<float>(size) / static_cast<float>(byteRate);
        } else {
            in.seekg(size + (size & 1), std::ios::cur);
        }
    }
    return std::nullopt;
}

}  // namespace

const SoundClip* SoundClip::Load(const std::string& path) {
    ClipCache& c = Cache();
    if (auto it = c.clips.find(path); it != c.clips.end()) return it->second.get();
    if (c.missing.count(path)) return nullptr;
    std::filesystem::path file = engine::Resources::FindFile(path, {".wav"});
    std::optional<float> length = file.empty() ? std::nullopt : WavLength(file);
    if (!length) {
        engine::Log::Error("Sound: no clip '", path, "'", file.empty() ? "" : " (not a readable WAV file)");
        c.missing.insert(path);
        return nullptr;
    }
    return Define(path, *length);
}

const SoundClip* SoundClip::Define(const std::string& path, float length) {
    auto clip = std::make_unique<SoundClip>();
    clip->path_ = path;
    clip->length_ = length;
    ClipCache& c = Cache();
    // A path that failed earlier becomes loadable once defined.
    c.missing.erase(path);
    auto& slot = c.clips[path];
    slot = std::move(clip);
    return slot.get();
}

void SoundClip::ClearCache() {
    Cache().clips.clear();
    Cache().missing.clear();
}

}  // namespace game
