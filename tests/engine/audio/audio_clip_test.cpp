// The generated clips, and the two backends' choice of device.
#include <cstdlib>
#include <sstream>

#include "engine/audio/audio_clip.h"
#include "engine/core/log_capture.h"
#include "tests/engine/audio/audio_fixture.h"
#include "tools/gen_sounds/sound_recipes.h"

namespace test {
namespace {

// Splits the comma-separated list defined by the build, so a sound added there is tested without a
// change here.
std::vector<std::string> GeneratedNames() {
    std::vector<std::string> out;
    std::stringstream s(SHADOWSTEP_SOUNDS);
    for (std::string name; std::getline(s, name, ',');) out.push_back(name);
    return out;
}

class GeneratedSounds : public ::testing::Test {
  protected:
    GeneratedSounds() : engine_(std::make_unique<engine::ManualClock>()) {
        engine::Resources::SetRoots({SHADOWSTEP_BUILD_CONTENT_DIR});
    }
    // Runs before engine_ is destroyed, since members go after the destructor's body, so the audio
    // system is shut down while its engine still exists.
    ~GeneratedSounds() override { engine::AudioSystem::Shutdown(); }
    engine::Engine engine_;
};

TEST_F(GeneratedSounds, EveryClipLoadsWithItsLength) {
    engine::AudioSystem::Install(engine_, true);
    const auto names = GeneratedNames();
    // Without this an empty list would let the loop below pass without checking a single clip.
    ASSERT_FALSE(names.empty());
    for (const std::string& name : names) {
        auto clip = engine::AudioClip::Load("sounds/" + name);
        ASSERT_TRUE(clip) << name;
        // Generates the sound again from its recipe, so the loaded file is compared with its
        // source: sample count divided by sample rate gives the length in seconds.
        const auto samples = gen_sounds::MakeSound(name);
        EXPECT_NEAR(clip->length(), static_cast<float>(samples.size()) / gen_sounds::kSampleRate, 1e-4)
            << name;
        EXPECT_GT(clip->length(), 0.2f) << name;
    }
}

TEST(GeneratedSoundRecipes, LoopsJoinWithoutAClickAndNothingClips) {
    for (const std::string& name : GeneratedNames()) {
        const auto s = gen_sounds::MakeSound(name);
        ASSERT_FALSE(s.empty()) << name;
        float peak = 0;
        for (float v : s) peak = std::max(peak, std::abs(v));
        EXPECT_LE(peak, 0.81f) << name;
        EXPECT_GT(peak, 0.3f) << name;
        if (name.find("loop") != std::string::npos) {
            // When a loop repeats, its last sample is followed directly by its first, so a large
            // step between them would be heard as a click.
            EXPECT_LT(std::abs(s.back() - s.front()), 0.02f) << name << ": the seam jumps";
        }
    }
    EXPECT_TRUE(gen_sounds::MakeSound("no_such_sound").empty());
}

// SDL's dummy driver opens without hardware, so the device path runs here too.
TEST_F(GeneratedSounds, TheDeviceBackendPlaysAndStops) {
    // Has to be set before Install, because SDL reads the variable when it opens audio.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    engine::AudioSystem::Install(engine_, false);
    ASSERT_STREQ(engine::AudioSystem::Get().backend().name(), "sdl_mixer");
    auto* source = engine::CreateGameObject("S")->AddComponent<engine::AudioSource>();
    source->SetClip(engine::AudioClipRef("sounds/" + GeneratedNames().front()));
    source->SetLoop(true);
    source->Play();
    engine_.Frame();
    EXPECT_EQ(engine::AudioSystem::Get().backend().activeVoices(), 1);
    source->Stop();
    // No frame runs in between: Stop frees the voice at once.
    EXPECT_EQ(engine::AudioSystem::Get().backend().activeVoices(), 0);
    unsetenv("SDL_AUDIODRIVER");
}

TEST_F(GeneratedSounds, NoDeviceFallsBackToTheNullBackendWithOneWarning) {
    engine::LogCapture capture;
    setenv("SDL_AUDIODRIVER", "no_such_driver", 1);
    engine::AudioSystem::Install(engine_, false);
    // Cleared as soon as Install has made its choice, so later tests in the process do not inherit
    // the bad driver.
    unsetenv("SDL_AUDIODRIVER");
    EXPECT_STREQ(engine::AudioSystem::Get().backend().name(), "null");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning, "no audio device"), 1);

    // Forgets the first warning, so the count of 0 below belongs to the headless install alone.
    capture.Clear();
    engine::AudioSystem::Install(engine_, true);  // headless: no attempt, no warning
    EXPECT_STREQ(engine::AudioSystem::Get().backend().name(), "null");
    EXPECT_EQ(capture.Count(engine::LogLevel::Warning), 0);
}

}  // namespace
}  // namespace test
