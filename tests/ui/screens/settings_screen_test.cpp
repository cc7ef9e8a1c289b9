/*
 * Drives the settings screen by taps, starting from the main screen, and checks each switch in
 * three places: the widget, the stored preference and the service that obeys it. The fixture's
 * helper opens the screen, so a test that needs certain stored values writes them before calling
 * it. Closing and opening the screen again shows that the switches are rebuilt from storage.
 */
#include "engine/storage/player_prefs.h"
#include "engine/ui/toggle.h"
#include "game/gameplay_services.h"
#include "game/music_manager.h"
#include "game/prefs_keys.h"
#include "tests/ui/screens/screen_world.h"
#include "ui/screens/main_ui.h"
#include "ui/screens/setting_ui.h"

namespace {

using ui::SettingUI;

class SettingsScreen : public test::ScreenWorld {
  protected:
    SettingUI* Settings() {
        Tap(Screen<ui::MainUI>("MainUI")->SettingBtn.get());
        return Screen<SettingUI>("SettingUI");
    }
    static bool On(engine::Transform* t) { return t->gameObject().GetComponent<engine::Toggle>()->isOn(); }
    static bool Face(engine::Transform* t, const char* face) {
        return t->Find(face)->gameObject().activeSelf();
    }
};

TEST_F(SettingsScreen, SwitchesStartOnAndAreStoredAndTakeEffectAtOnce) {
    SettingUI* s = Settings();
    ASSERT_NE(s, nullptr);
    EXPECT_TRUE(On(s->SoundToggle.get()));
    EXPECT_TRUE(On(s->VibarToggle.get()));
    EXPECT_FALSE(engine::PlayerPrefs::HasKey(game::prefs::kSoundOn)) << "opening stores nothing";

    Tap(s->SoundToggle.get());
    // The default of -1 tells a stored 0 from a key that was never written.
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kSoundOn, -1), 0);
    EXPECT_FALSE(game::MusicManager::Instance().EffectsOn);
    EXPECT_TRUE(Face(s->SoundToggle.get(), SettingUI::kOffFace));
    EXPECT_FALSE(Face(s->SoundToggle.get(), SettingUI::kOnFace));

    Tap(s->VibarToggle.get());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kActiveVibar, -1), 0);
    // The count is taken after the switch went off, so an unchanged count after LightHaptic shows
    // that the request produced no pulse.
    const int pulses = game::services::HapticPulseCount();
    game::services::LightHaptic();
    EXPECT_EQ(game::services::HapticPulseCount(), pulses) << "the next haptic request is skipped";

    Tap(s->SoundToggle.get());
    EXPECT_EQ(engine::PlayerPrefs::GetInt(game::prefs::kSoundOn, -1), 1);
    EXPECT_TRUE(game::MusicManager::Instance().EffectsOn);

    Tap(s->CloseBtn.get());
    EXPECT_FALSE(Open("SettingUI"));
    Frame();
    s = Settings();
    EXPECT_TRUE(On(s->SoundToggle.get()));
    EXPECT_FALSE(On(s->VibarToggle.get()));
    EXPECT_TRUE(Face(s->VibarToggle.get(), SettingUI::kOffFace));
}

TEST_F(SettingsScreen, AStoredValueOtherThanOneShowsOff) {
    // The value 2 tells a comparison with 1 from a plain test for non-zero, which would show the
    // switch on.
    EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kSoundOn, 2).ok());
    EXPECT_TRUE(engine::PlayerPrefs::SetInt(game::prefs::kActiveVibar, 2).ok());
    SettingUI* s = Settings();
    EXPECT_FALSE(On(s->SoundToggle.get()));
    EXPECT_FALSE(On(s->VibarToggle.get()));
    EXPECT_TRUE(Face(s->SoundToggle.get(), SettingUI::kOffFace));
}

TEST_F(SettingsScreen, PrivacyOpensTheSdksPolicyPage) {
    Tap(Settings()->PrivacyBtn.get());
    // The call is not expected in the journal straight after the tap, so Pump waits for it; the
    // size check then catches a page opened twice.
    ASSERT_TRUE(Pump([&] { return !Journal("openPolicyPop").empty(); }, 1000));
    EXPECT_EQ(Journal("openPolicyPop").size(), 1u);
}

}  // namespace
