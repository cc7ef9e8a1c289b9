// Source bookkeeping runs on game time and is the same with or without a device; commands reach the
// backend once per frame.
#include <fstream>

#include "engine/core/log_capture.h"
#include "engine/scene/template.h"
#include "tests/engine/audio/audio_fixture.h"

namespace test {
namespace {

using engine::LogLevel;

// Tests on this fixture start with a half-second clip on the source, which is where the times
// below come from: 0.45 s in it still plays, 0.55 s in it does not. This SetUp does not call the
// base one, so source has to exist once the fixture is constructed.
class AudioSourceTest : public AudioFixture {
  protected:
    void SetUp() override { source->SetClip(engine::AudioClipRef("sfx/half")); }
};

TEST_F(AudioSourceTest, AOneShotPlayEndsAfterTheClipLength) {
    source->Play();
    EXPECT_TRUE(source->isPlaying());
    Frame(0.05f);
    // Play changes the source's own state at once, but the voice starts with the next frame. The
    // command text holds the clip name and the volume to two decimals.
    EXPECT_EQ(backend->calls, std::vector<std::string>{"start half 1.00"});
    EXPECT_EQ(backend->activeVoices(), 1);
    Run(0.4f);  // 0.45 s in
    EXPECT_TRUE(source->isPlaying());
    EXPECT_NEAR(source->time(), 0.45f, 1e-4);
    Run(0.1f);  // 0.55 s
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(source->time(), 0);
    EXPECT_EQ(backend->activeVoices(), 0);
}

TEST_F(AudioSourceTest, PlayThenLoopInOneFrameStartsALoopingVoice) {
    source->Play();
    source->SetLoop(true);
    Run(5.0f);
    EXPECT_TRUE(source->isPlaying());
    // Loop was set after Play but before a frame ran, so one start command carries both.
    EXPECT_EQ(backend->calls, std::vector<std::string>{"start half loop 1.00"});
    EXPECT_EQ(backend->activeVoices(), 1);
    EXPECT_NEAR(source->time(), 0.0f, 1e-3);  // 10 whole passes
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    // No frame has run since Stop, so the voice must be gone already.
    EXPECT_EQ(backend->activeVoices(), 0);
    source->Stop();  // stopping a stopped source changes nothing
    Frame(0.05f);
    // The start and one stop; the second Stop must not add a third call.
    EXPECT_EQ(backend->calls.size(), 2u);
}

TEST_F(AudioSourceTest, TurningLoopOffLetsThePassUnderWayFinish) {
    source->SetLoop(true);
    source->Play();
    Run(1.2f);  // third pass: 1.0 to 1.5
    source->SetLoop(false);
    Frame(0.05f);
    // The frame brings the source to 1.25 s and the third pass ends at 1.5 s, so 0.25 s is left to
    // play. Switching loop off must not cut the sound there.
    EXPECT_EQ(backend->calls.back(), "end loop in 0.25");
    Run(0.2f);  // 1.45
    EXPECT_TRUE(source->isPlaying());
    Run(0.1f);  // 1.55
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend->activeVoices(), 0);
}

TEST_F(AudioSourceTest, PlayWhilePlayingRestartsFromTheBeginning) {
    source->Play();
    Run(0.4f);
    source->Play();
    Frame(0.05f);
    // A restart stops the old voice before it starts the new one. The next check comes 0.85 s
    // after the first Play, past that play's end, which shows that the source's time restarted
    // too.
    EXPECT_EQ(backend->calls, (std::vector<std::string>{"start half 1.00", "stop", "start half 1.00"}));
    Run(0.4f);  // 0.45 s into the second play
    EXPECT_TRUE(source->isPlaying());
    Run(0.1f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, OneShotsLayerAndStopEndsThemToo) {
    auto tick = engine::AudioClip::Load("sfx/tick");
    ASSERT_TRUE(tick);
    EXPECT_NEAR(tick->length(), 0.1f, 1e-4);
    source->SetVolume(0.5f);
    source->PlayOneShot(tick, 0.5f);
    EXPECT_TRUE(source->isPlaying());
    Frame(0.05f);
    // Source volume times the one-shot's own scale: 0.5 * 0.5 = 0.25.
    EXPECT_EQ(backend->calls.back(), "start tick 0.25");
    Run(0.1f);
    EXPECT_FALSE(source->isPlaying());

    source->PlayOneShot(tick);
    source->PlayOneShot(tick);
    Frame(0.05f);
    // Unlike Play, a one-shot leaves earlier sounds running, so the same clip can have two voices
    // on one source.
    EXPECT_EQ(backend->activeVoices(), 2);
    source->Stop();
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend->activeVoices(), 0);
}

TEST_F(AudioSourceTest, VolumeChangesReachAPlayingVoice) {
    source->SetLoop(true);
    source->Play();
    Frame(0.05f);
    source->SetVolume(0.3f);
    Frame(0.05f);
    EXPECT_EQ(backend->calls.back(), "volume 0.30");
    source->SetVolume(2.0f);  // clamped
    Frame(0.05f);
    EXPECT_EQ(backend->calls.back(), "volume 1.00");
    const size_t calls = backend->calls.size();
    // The clamped 1.0 is what counts as the current volume. Comparing with the 2.0 that was asked
    // for would send a needless command here.
    source->SetVolume(1.0f);  // no change, no command
    Frame(0.05f);
    EXPECT_EQ(backend->calls.size(), calls);
}

TEST_F(AudioSourceTest, SwitchingOffOrDestroyingStopsTheSound) {
    source->SetLoop(true);
    source->Play();
    Frame(0.05f);
    source->gameObject().SetActive(false);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(backend->activeVoices(), 0);

    auto* other = engine::CreateGameObject("Other")->AddComponent<engine::AudioSource>();
    other->SetClip(engine::AudioClipRef("sfx/half"));
    other->SetLoop(true);
    other->Play();
    Frame(0.05f);
    EXPECT_EQ(backend->activeVoices(), 1);
    engine::Destroy(&other->gameObject());
    Frame(0.05f);
    EXPECT_EQ(backend->activeVoices(), 0);
}

TEST_F(AudioSourceTest, GameTimeStandsStillWhilePaused) {
    source->Play();
    Run(0.3f);
    engine_.SetPaused(true);
    // Game time adds up to 0.6 s in this test, 0.3 s on each side of the pause. Had the paused 2 s
    // counted, the clip would have ended here.
    Run(2.0f);
    EXPECT_TRUE(source->isPlaying());
    engine_.SetPaused(false);
    Run(0.3f);
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioFixture, AMissingClipIsAnErrorLogNotACrash) {
    engine::LogCapture capture;
    EXPECT_EQ(engine::AudioClip::Load("sfx/nope"), nullptr);
    EXPECT_EQ(engine::AudioClip::Load("sfx/nope"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "missing audio clip 'sfx/nope'"), 1);

    // Two plays, then a stop and another play, give one error for this path: a failed load is not
    // reported again on each try.
    source->SetClip(engine::AudioClipRef("sfx/also_missing"));
    source->Play();
    source->Play();
    source->PlayOneShot(nullptr);
    Frame(0.05f);
    source->Stop();
    source->Play();
    Frame(0.05f);
    EXPECT_FALSE(source->isPlaying());
    EXPECT_EQ(capture.Count(LogLevel::Error, "missing audio clip 'sfx/also_missing'"), 1);
    EXPECT_EQ(capture.Count(LogLevel::Error, "PlayOneShot without a clip"), 1);
    EXPECT_TRUE(backend->calls.empty());

    source->SetClip(engine::AudioClipRef());
    source->Play();
    EXPECT_EQ(capture.Count(LogLevel::Error, "Play without a clip"), 1);

    // A file that is not a WAV is an error too.
    std::ofstream(folder_ / "sfx" / "bad.wav") << "not a sound";
    EXPECT_EQ(engine::AudioClip::Load("sfx/bad"), nullptr);
    EXPECT_EQ(capture.Count(LogLevel::Error, "audio clip 'sfx/bad'"), 1);
}

TEST_F(AudioFixture, TemplatesSetClipLoopAndVolume) {
    // The template names its component by a type string, so the audio types are registered first.
    engine::RegisterAudioComponents(engine_.registry());
    auto t = engine::Template::Parse("s", "s.json", R"({"name": "Music", "components": [
        {"type": "AudioSource", "clip": "sfx/half", "loop": true, "volume": 0.25}]})");
    ASSERT_TRUE(t.ok()) << t.message();
    engine::GameObject* go = engine::Instantiate(**t);
    ASSERT_NE(go, nullptr);
    auto* s = go->GetComponent<engine::AudioSource>();
    EXPECT_EQ(s->clip().path(), "sfx/half");
    EXPECT_TRUE(s->loop());
    EXPECT_FLOAT_EQ(s->volume(), 0.25f);
    s->Play();
    Frame(0.05f);
    EXPECT_EQ(backend->calls.back(), "start half loop 0.25");
}

}  // namespace
}  // namespace test
