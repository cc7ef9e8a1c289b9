/*
 * Checks the lifetime of the objects that sound effects and loops create under the effects parent.
 * Time advances only through the world's frames, so a case starts a sound, steps the frames and
 * counts the parent's children. The on/off switches come from the player preferences when the
 * manager is first used, so a case that changes them must store its value first.
 */
#include "game/music_manager.h"

#include <gtest/gtest.h>

#include "engine/audio/audio_source.h"
#include "engine/core/log_capture.h"
#include "engine/scene/engine.h"
#include "engine/storage/player_prefs.h"
#include "game/prefs_keys.h"
#include "tests/game/game_world.h"

namespace {

using game::MusicManager;

// With the build's generated sounds (walk_loop 0.8 s, guard_death 1.0 s).
class SoundTest : public ::testing::Test {
  protected:
    engine::Transform* Effects() { return MusicManager::Instance().EffectsParent.get(); }
    test::GameWorld world_;
};

TEST_F(SoundTest, AOneShotEffectRemovesItsObjectOneSecondAfterItsClip) {
    MusicManager::Instance().PlaySound("guard_death");
    ASSERT_EQ(Effects()->childCount(), 1);
    world_.Frames(19, 0.1);  // 1.9 s: the clip (1.0 s) plus 1.0 s has not passed yet
    EXPECT_EQ(Effects()->childCount(), 1);
    // Two more frames bring the time to 2.1 s, past the 2.0 s limit.
    world_.Frames(2, 0.1);
    EXPECT_EQ(Effects()->childCount(), 0);
}

TEST_F(SoundTest, OneLoopAtATimeAndTheSameNameKeepsItPlaying) {
    MusicManager& m = MusicManager::Instance();
    m.PlaySoundLoop("walk_loop");
    // Kept to show by identity that the second request reuses the source instead of starting a new
    // one.
    engine::AudioSource* first = m.LoopSources.at(0).get();
    world_.Frame();
    m.PlaySoundLoop("walk_loop");
    EXPECT_EQ(m.LoopSources.size(), 1u);
    EXPECT_EQ(m.LoopSources[0].get(), first);
    EXPECT_TRUE(first->isPlaying());
    m.PlaySoundLoop("gun_walk_loop");
    // The child count is checked after a frame, when the replaced loop's object must be gone.
    world_.Frame();
    ASSERT_EQ(m.LoopSources.size(), 1u);
    EXPECT_EQ(m.LoopSources[0]->gameObject().name(), "gun_walk_loop");
    EXPECT_EQ(Effects()->childCount(), 1);
    m.StopLoopSounds();
    // A second stop, with no loop left, must do no harm.
    m.StopLoopSounds();
    world_.Frame();
    EXPECT_EQ(Effects()->childCount(), 0);
}

TEST_F(SoundTest, SwitchesAreReadAtCreationAndActiveSoundChangesThemAtOnce) {
    // Stored before the first Instance() call, since a later change to the preference would not be
    // seen.
    EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kSoundOn, 0).ok());
    MusicManager& m = MusicManager::Instance();
    EXPECT_FALSE(m.EffectsOn);
    // The sound preference governs effects only; music keeps its own switch.
    EXPECT_TRUE(m.MusicOn);
    m.PlaySound("guard_death");
    m.PlaySoundLoop("walk_loop");
    EXPECT_EQ(Effects()->childCount(), 0);
    m.ActiveSound(true);
    m.PlaySound("guard_death");
    EXPECT_EQ(Effects()->childCount(), 1);
}

TEST_F(SoundTest, AMissingClipIsLoggedAndMakesNothing) {
    engine::LogCapture log;
    MusicManager::Instance().PlaySound("no_such_clip");
    MusicManager::Instance().PlaySoundLoop("no_such_loop");
    EXPECT_EQ(Effects()->childCount(), 0);
    // A missing clip must not leave a delayed removal behind for an object that was never made.
    EXPECT_EQ(game::CoroutineTool::Instance().delayedCount(), 0u);
    EXPECT_GE(log.Count(engine::LogLevel::Error), 2);
}

TEST_F(SoundTest, TheServiceObjectsSurviveASceneLoad) {
    // The same address after the load shows that the parent was kept, not rebuilt.
    engine::Transform* effects = Effects();
    ASSERT_TRUE(world_.engine().LoadSceneNow("Main"));
    EXPECT_EQ(Effects(), effects);
    EXPECT_NE(MusicManager::Instance().MusicSource.get(), nullptr);
}

}  // namespace
