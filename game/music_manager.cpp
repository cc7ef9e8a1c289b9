/*
 * Plays music through one lasting source and effects through short-lived objects under a common
 * parent. Instance() makes the service and its scene objects as needed, and the play methods load
 * clips by name and obey the two switches. Looping sounds are tracked in a list so they can be
 * stopped, while one-shots are removed by a delayed call.
 */
#include "game/music_manager.h"

#include "engine/audio/audio_clip.h"
#include "engine/audio/audio_source.h"
#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/player_prefs.h"
#include "game/coroutine_tool.h"
#include "game/dont_destroy.h"
#include "game/prefs_keys.h"
#include "game/resource_paths.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {
// Lets code look for the service without making it, which Instance() cannot do; the delayed
// clean-up depends on that.
std::unique_ptr<MusicManager>& Slot() {
    static std::unique_ptr<MusicManager> slot;
    return slot;
}

GameObject* MakeServiceObject(const char* name) {
    GameObject* go = engine::CreateGameObject(name);
    engine::DontDestroyOnLoad(go);
    go->AddComponent<DontDestroy>();
    return go;
}
}  // namespace

MusicManager& MusicManager::Instance() {
    auto& slot = Slot();
    if (!slot) slot.reset(new MusicManager());
    // Runs on every access, so a source or parent that has been destroyed is made again before
    // use.
    slot->EnsureObjects();
    return *slot;
}

void MusicManager::ResetInstance() {
    Slot().reset();
}

MusicManager::MusicManager() {
    // A setting that was never stored counts as 1, on; any stored value other than 1 means off.
    MusicOn = engine::PlayerPrefs::GetInt(prefs::kMusicOn, 1) == 1;
    EffectsOn = engine::PlayerPrefs::GetInt(prefs::kSoundOn, 1) == 1;
}

void MusicManager::EnsureObjects() {
    // Without a running engine the service still exists, but MusicSource may be empty, hence the
    // checks in the music methods.
    if (!engine::Engine::HasCurrent()) return;
    if (!MusicSource) {
        engine::AudioSource* src = MakeServiceObject(kMusicObjectName)->AddComponent<engine::AudioSource>();
        src->SetLoop(true);
        MusicSource = src;
    }
    if (!EffectsParent) EffectsParent = &MakeServiceObject(kEffectsObjectName)->transform();
}

void MusicManager::PlayOneShot(const std::shared_ptr<const engine::AudioClip>& clip,
                               const std::string& objectName) {
    GameObject* go = engine::CreateGameObject(objectName, EffectsParent.get());
    engine::AudioSource* src = go->AddComponent<engine::AudioSource>();
    src->SetClip(engine::AudioClipRef(clip));
    src->Play();
    // The clean-up reaches the service through its slot, so it is harmless after a reset.
    CoroutineTool::Instance().CallMethodAfterSeconds(
        [](const std::any& p) {
            if (MusicManager* m = Slot().get()) m->removeSound(p);
        },
        std::any(Ref<GameObject>(go)), clip->length() + kRemoveAfterClip);
}

void MusicManager::PlaySound(const std::string& name) {
    if (!EffectsOn) return;
    auto clip = engine::AudioClip::Load(paths::kAudioFolder + name);
    if (!clip) return;
    PlayOneShot(clip, name);
}

void MusicManager::PlayButtonSound(const std::shared_ptr<const engine::AudioClip>& ac) {
    if (!EffectsOn) return;
    if (!ac) {
        engine::Log::Error("MusicManager.PlayButtonSound: no clip");
        return;
    }
    PlayOneShot(ac, ac->name());
}

void MusicManager::PlaySoundLoop(const std::string& name) {
    if (!EffectsOn) return;
    // Asking again for the loop that is already listed leaves it running instead of restarting it.
    for (const Ref<engine::AudioSource>& s : LoopSources)
        if (s && s->gameObject().name() == name) return;
    auto clip = engine::AudioClip::Load(paths::kAudioFolder + name);
    if (!clip) return;
    // Comes after the load, so a clip that cannot be loaded leaves the current loop playing.
    StopLoopSounds();
    GameObject* go = engine::CreateGameObject(name, EffectsParent.get());
    engine::AudioSource* src = go->AddComponent<engine::AudioSource>();
    src->SetClip(engine::AudioClipRef(clip));
    src->Play();
    src->SetLoop(true);
    LoopSources.emplace_back(src);
}

void MusicManager::StopLoopSounds() {
    for (const Ref<engine::AudioSource>& s : LoopSources) {
        if (!s) continue;
        // Silences the source now, since the object itself lives on until the frame's end.
        s->Stop();
        removeSound(std::any(Ref<GameObject>(&s->gameObject())));
    }
    LoopSources.clear();
}

void MusicManager::removeSound(const std::any& param) {
    // The pointer form of any_cast gives null for another type instead of throwing, so other
    // contents are ignored.
    if (const auto* go = std::any_cast<Ref<GameObject>>(&param))
        if (GameObject* g = go->get()) engine::Destroy(g);
}

void MusicManager::PlayBGM(const std::string& name) {
    engine::AudioSource* src = MusicSource.get();
    auto clip = engine::AudioClip::Load(paths::kAudioFolder + name);
    if (!src || !clip) return;
    // The clip is set even while music is off, so that ActiveBGM(true) can start it later.
    src->SetClip(engine::AudioClipRef(clip));
    if (MusicOn) src->Play();
}

void MusicManager::ActiveBGM(bool active) {
    // The switch changes even without a source, and PlayBGM obeys it later. It is not written to
    // the stored settings here.
    MusicOn = active;
    engine::AudioSource* src = MusicSource.get();
    if (!src) return;
    if (active && src->clip().get())
        src->Play();
    else if (!active && src->isPlaying())
        src->Stop();
}

void MusicManager::ActiveSound(bool active) {
    // Affects later requests only: sounds already playing go on, and a loop runs until
    // StopLoopSounds.
    EffectsOn = active;
}

void MusicManager::SetBGMVolume(float volume) {
    if (engine::AudioSource* src = MusicSource.get()) src->SetVolume(volume);
}

void MusicManager::SetSoundVolume(float volume) {
    SoundVolume = volume;
}

void MusicManager::StopBGM() {
    if (engine::AudioSource* src = MusicSource.get()) src->Stop();
}

}  // namespace game
