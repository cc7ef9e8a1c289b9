/*
 * Runs audio sources against a backend that plays nothing and writes down each command it gets.
 * The fixture creates short WAV files in a temporary folder, makes that folder the content root,
 * installs the backend and adds one source. Tests advance a manual clock and then compare the
 * recorded calls. Setup and teardown order matters, because the engine, the audio system and the
 * files depend on one another.
 */
#pragma once
#include <stdlib.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/audio/audio_system.h"
#include "engine/audio/null_audio_backend.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/scene/resources.h"
#include "engine/time/clock.h"
#include "tools/gen_sounds/wav_writer.h"

namespace test {

// A fresh folder for the test's clips, removed afterwards.
class ClipFolder {
  public:
    ClipFolder() {
        std::string pattern = (std::filesystem::temp_directory_path() / "shadowstep-audio-XXXXXX").string();
        // mkdtemp fills in the six X characters in place, so it needs a writable buffer. If it
        // fails, path_ stays empty and the destructor has nothing to remove.
        if (mkdtemp(pattern.data())) path_ = pattern;
    }
    ~ClipFolder() {
        std::error_code ec;
        // The overload with an error code does not throw, which matters inside a destructor.
        if (!path_.empty()) std::filesystem::remove_all(path_, ec);
    }
    const std::filesystem::path& path() const { return path_; }
    std::filesystem::path operator/(const std::string& name) const { return path_ / name; }

  private:
    std::filesystem::path path_;
};

// The null backend, with every command it receives written down.
class RecordingBackend : public engine::NullAudioBackend {
  public:
    Voice Start(const engine::AudioClip& clip, bool loop, float volume) override {
        // to_string prints six decimals and the first four characters keep two of them, so 0.5 is
        // recorded as 0.50. Expected strings in tests must use that form.
        calls.push_back("start " + clip.name() + (loop ? " loop" : "") + " " +
                        std::to_string(volume).substr(0, 4));
        return NullAudioBackend::Start(clip, loop, volume);
    }
    void Stop(Voice v) override {
        calls.push_back("stop");
        NullAudioBackend::Stop(v);
    }
    void SetVolume(Voice v, float volume) override {
        calls.push_back("volume " + std::to_string(volume).substr(0, 4));
        NullAudioBackend::SetVolume(v, volume);
    }
    void EndLoop(Voice v, float remaining) override {
        calls.push_back("end loop in " + std::to_string(remaining).substr(0, 4));
        NullAudioBackend::EndLoop(v, remaining);
    }
    std::vector<std::string> calls;
};

// An engine on a manual clock with the recording backend, and content roots holding "sfx/half" (0.5 s)
// and "sfx/tick" (0.1 s).
class AudioFixture : public ::testing::Test {
  protected:
    AudioFixture() : clock_(new engine::ManualClock), engine_(std::unique_ptr<engine::Clock>(clock_)) {
        std::filesystem::create_directories(folder_ / "sfx");
        // Lengths are samples over rate: 11025 / 22050 = 0.5 s, and 2205 / 22050 = 0.1 s for the
        // next file.
        gen_sounds::WriteWav(folder_ / "sfx" / "half.wav", std::vector<float>(11025, 0.1f), 22050);
        gen_sounds::WriteWav(folder_ / "sfx" / "tick.wav", std::vector<float>(2205, 0.1f), 22050);
        engine::Resources::SetRoots({folder_.path()});
        auto b = std::make_unique<RecordingBackend>();
        // Taken before the move, after which b is empty and the audio system owns the backend. The
        // pointer is good only until Shutdown or another Install.
        backend = b.get();
        engine::AudioSystem::Install(engine_, std::move(b));
        source = engine::CreateGameObject("Speaker")->AddComponent<engine::AudioSource>();
    }
    // Shuts audio down first; the members then go in reverse order, the engine before the folder
    // with the clip files.
    ~AudioFixture() override { engine::AudioSystem::Shutdown(); }

    void Frame(float dt) {
        clock_->Advance(dt);
        engine_.Frame();
    }
    void Run(float seconds, float dt = 0.05f) {
        const int frames = static_cast<int>(seconds / dt + 0.5f);
        for (int i = 0; i < frames; ++i) Frame(dt);
    }

    ClipFolder folder_;
    engine::ManualClock* clock_;
    engine::Engine engine_;
    RecordingBackend* backend = nullptr;
    engine::AudioSource* source = nullptr;
};

}  // namespace test
