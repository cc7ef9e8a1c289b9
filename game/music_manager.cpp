#include "game/music_manager.h"

#include "engine/core/log.h"
#include "engine/scene/engine.h"
#include "engine/storage/player_prefs.h"
#include "game/coroutine_tool.h"
#include "game/dont_destroy.h"
#include "game/prefs_keys.h"
#include "game/resource_paths.h"
#include "game/sound_clip.h"
#include "game/sound_source.h"

namespace game {

using engine::GameObject;
using engine::Ref;

namespace {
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
    slot->EnsureObjects();
    return *slot;
}

void MusicManager::ResetInstance() { Slot().reset(); }

MusicManager::MusicManager() {
    MusicOn = engine::PlayerPrefs::GetInt(prefs::kMusicOn, 1) == 1;
    EffectsOn = engine::PlayerPrefs::GetInt(prefs::kSoundOn, 1) == 1;
}

void MusicManager::EnsureObjects() {
    if (!engine::Engine::HasCurrent()) return;
    if (!MusicSource) {
        SoundSource* src = MakeServiceObject(kMusicObjectName)->AddComponent<SoundSource>();
        src->loop = true;
        MusicSource = src;
    }
    if (!EffectsParent) EffectsParent = &MakeServiceObject(kEffectsObjectName)->transform();
}

void MusicManager::PlayOneShot(const SoundClip& clip, const std::string& objectName) {
    GameObject* go = engine::CreateGameObject(objectName, EffectsParent.get());
    SoundSource* src = go->AddComponent<SoundSource>();
    src->clip = &clip;
    src->Play();
    // The clean-up reaches the service through its slot, so it is harmless after a reset.
    CoroutineTool::Instance().CallMethodAfterSeconds(
        [](const std::any& p) {
            if (MusicManager* m = Slot().get()) m->removeSound(p);
        },
                                                     std::any(Ref<GameObject>(go)), clip.length() + kRemoveAfterClip);
}

void MusicManager::PlaySound(const std::string& name) {
    if (!EffectsOn) return;
    const SoundClip* clip = SoundClip::Load(paths::kAudioFolder + name);
    if (!clip) return;
    PlayOneShot(*clip, name);
}

void MusicManager::PlayButtonSound(const SoundClip* ac) {
    if (!EffectsOn) return;
    if (!ac) {
        engine::Log::Error("MusicManager.PlayButtonSound: no clip");
        return;
    }
    PlayOneShot(*ac, ac->path());
}

void MusicManager::PlaySoundLoop(const std::string& name) {
    if (!EffectsOn) return;
    for (const Ref<SoundSource>& s : LoopSources)
        if (s && s->gameObject().name() == name) return;
    const SoundClip* clip = SoundClip::Load(paths::kAudioFolder + name);
    if (!clip) return;
    StopLoopSounds();
    GameObject* go = engine::CreateGameObject(name, EffectsParent.get());
    SoundSource* src = go->AddComponent<SoundSource>();
    src->clip = clip;
    src->Play();
    src->loop = true;
    LoopSources.emplace_back(src);
}

void MusicManager::StopLoopSounds() {
    for (const Ref<SoundSource>& s : LoopSources) {
        if (!s) continue;
        s->Stop();
        removeSound(std::any(Ref<GameObject>(&s->gameObject())));
    }
    LoopSources.clear();
}

void MusicManager::removeSound(const std::any& param) {
    if (const auto* go = std::any_cast<Ref<GameObject>>(&param))
        if (GameObject* g = go->get()) engine::Destroy(g);
}

void MusicManager::PlayBGM(const std::string& name) {
    SoundSource* src = MusicSource.get();
    const SoundClip* clip = SoundClip::Load(paths::kAudioFolder + name);
    if (!src || !clip) return;
    src->clip = clip;
    if (MusicOn) src->Play();
}

void MusicManager::ActiveBGM(bool active) {
    MusicOn = active;
    SoundSource* src = MusicSource.get();
    if (!src) return;
    if (active && src->clip)
        src->Play();
    else if (!active && src->isPlaying())
        src->Stop();
}

void MusicManager::ActiveSound(bool active) { EffectsOn = active; }

void MusicManager::SetBGMVolume(float volume) {
    if (SoundSource* src = MusicSource.get()) src->volume = volume;
}

void MusicManager::SetSoundVolume(float volume) { SoundVolume = volume; }

void MusicManager::StopBGM() {
    if (SoundSource* src = MusicSource.get()) src->Stop();
}

}  // namespace game
