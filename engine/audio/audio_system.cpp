/*
 * Owns the single audio system and carries playing sources from one backend to the next. Install
 * picks a backend, shuts the old system down and adds a Draw stage that calls Sync; Sync passes
 * the pause state on and lets the tracked sources talk to the backend. Get creates a silent system
 * on demand, so callers have one before any Install. Clips are loaded through the backend in use,
 * which is why the cache ends with it.
 */
#include "engine/audio/audio_system.h"

#include "engine/audio/audio_source.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/audio/sdl_audio_backend.h"
#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/scene/component_registry.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"

namespace engine {

namespace {
std::unique_ptr<AudioSystem>& Instance() {
    static std::unique_ptr<AudioSystem> system;
    return system;
}
}  // namespace

AudioSystem::AudioSystem(std::unique_ptr<AudioBackend> backend) : backend_(std::move(backend)) {}

void AudioSystem::Install(Engine& engine, bool headless) {
    std::unique_ptr<AudioBackend> backend;
    if (!headless) {
        std::string error;
        backend = SdlAudioBackend::Open(error);
        if (!backend) Log::Warning("no audio device (", error, "): sounds are kept silent");
    }
    if (!backend) backend = std::make_unique<NullAudioBackend>();
    Install(engine, std::move(backend));
}

void AudioSystem::Install(Engine& engine, std::unique_ptr<AudioBackend> backend) {
    std::vector<Ref<AudioSource>> carried;
    // Copied before Shutdown, which destroys the list along with the old system.
    if (Instance()) carried = Instance()->tracked_;
    Shutdown();
    Instance().reset(new AudioSystem(std::move(backend)));
    // Sources playing through the old backend start again on the new one.
    for (const Ref<AudioSource>& r : carried)
        if (AudioSource* src = r.get(); src && src->playing_) {
            // Shutdown cleared this flag and marked the clip to start, so only the flag and the
            // list entry need restoring.
            src->tracked_ = true;
            Instance()->tracked_.push_back(r);
        }
    Engine* e = &engine;
    engine.AddStage(Engine::Stage::Draw, [e](float) {
        // Looks the system up on each call, so the stage does nothing after Shutdown and follows a
        // replacement.
        if (AudioSystem* s = Instance().get()) s->Sync(e->paused());
    });
}

AudioSystem& AudioSystem::Get() {
    auto& s = Instance();
    if (!s) s.reset(new AudioSystem(std::make_unique<NullAudioBackend>()));
    return *s;
}

void AudioSystem::Shutdown() {
    auto& s = Instance();
    if (!s) return;
    // Sources forget voices of the backend that goes away.
    for (const Ref<AudioSource>& r : s->tracked_)
        if (AudioSource* src = r.get()) {
            // Voice ids mean nothing to another backend; with 0 here no later Stop sends an old
            // one.
            src->voice_ = 0;
            src->tracked_ = false;
            for (auto& shot : src->oneShots_) shot.voice = 0;
            if (src->playing_) src->startPending_ = true;
        }
    // Clips held only by the cache are destroyed while their backend still exists.
    s->clips_.clear();
    s.reset();
}

std::shared_ptr<const AudioClip> AudioSystem::LoadClip(const std::string& path) {
    // The key is the path as written, so "sounds/step" and "sounds/step.wav" are separate entries.
    // A null entry is a hit too.
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    std::filesystem::path file = Resources::FindFile(path, {".wav", ""});
    // A clip that cannot be had is remembered as missing, so a sound played every step is one error
    // in the log, not one a step.
    if (file.empty()) {
        const std::string shown = ShownValue::Of(path);
        Log::Error("missing audio clip '", shown, "' (no ", shown, ".wav under the content roots)");
        clips_.emplace(path, nullptr);
        return nullptr;
    }
    std::string name = std::filesystem::path(path).filename().string();
    auto r = backend_->LoadClip(file, name);
    if (!r) {
        Log::Error("audio clip '", ShownValue::Of(path), "': ", r.message());
        clips_.emplace(path, nullptr);
        return nullptr;
    }
    clips_.emplace(path, *r);
    return *r;
}

void AudioSystem::Track(AudioSource& source) {
    tracked_.emplace_back(&source);
}

void AudioSystem::Sync(bool paused) {
    // The backend hears of a pause only when it changes.
    if (paused != paused_) {
        paused_ = paused;
        backend_->SetPaused(paused);
    }
    // Starts and volume changes wait on the list until the pause ends.
    if (paused) return;
    size_t keep = 0;
    for (size_t i = 0; i < tracked_.size(); ++i) {
        AudioSource* s = tracked_[i].get();
        if (!s) continue;
        s->Sync(*backend_);
        // Packs the sources to keep towards the front in order: A, destroyed, B becomes A, B.
        if (s->tracked_) tracked_[keep++] = tracked_[i];
    }
    tracked_.resize(keep);
}

void RegisterAudioComponents(ComponentRegistry& registry) {
    registry.Register<AudioSource>("AudioSource")
        .Custom("clip",
                [](AudioSource& s, const nlohmann::json& j, FieldContext& ctx) {
                    // Parsing goes into a local, so a bad value leaves the source as it was.
                    AudioClipRef ref;
                    Status st = FieldTraits<AudioClipRef>::Parse(j, ref, ctx);
                    if (st) s.SetClip(std::move(ref));
                    return st;
                })
        .Custom("loop",
                [](AudioSource& s, const nlohmann::json& j, FieldContext& ctx) {
                    bool v = false;
                    Status st = FieldTraits<bool>::Parse(j, v, ctx);
                    if (st) s.SetLoop(v);
                    return st;
                })
        .Custom("volume", [](AudioSource& s, const nlohmann::json& j, FieldContext& ctx) {
            float v = 1;
            Status st = FieldTraits<float>::Parse(j, v, ctx);
            if (st) s.SetVolume(v);
            return st;
        });
}

}  // namespace engine
