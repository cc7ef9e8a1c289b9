// Draws each screen around a level over the first level with the offscreen driver and writes one PNG
// per screen to the temporary folder, then checks that the screen's panel shows.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/registration.h"
#include "engine/anim/animation.h"
#include "engine/platform/platform.h"
#include "engine/render/screen.h"
#include "engine/scene/engine.h"
#include "engine/scene/resources.h"
#include "engine/storage/player_prefs.h"
#include "engine/storage/storage.h"
#include "engine/ui/renderer_texture_sink.h"
#include "engine/ui/ui_system.h"
#include "game/coroutine_tool.h"
#include "game/music_manager.h"
#include "game/prefs_keys.h"
#include "sdk/native_sdk_host.h"
#include "tests/support/temp_folder.h"
#include "ui/screens/ui_manager.h"

namespace {

TEST(ScreensScreenshot, EveryScreenDrawsOverTheLevel) {
    test::TempFolder save;
    sdk::NativeSdkHost::SetSaveFolder(save.path().string());
    app::ConnectServices(save.path().string());
    engine::Storage::Open(save.path());
    engine::PlayerPrefs::SetInt(game::prefs::kCurLevel, 5);
    engine::PlayerPrefs::SetInt(game::prefs::kCurGold, 1260);
    engine::PlayerPrefs::SetInt(game::prefs::kCurGem, 340);
    engine::PlayerPrefs::SetString(game::prefs::kGetSkin, "Ninja");
    engine::PlayerPrefs::SetFloat(game::prefs::kCurSkinProgress, 0.4f);
    engine::Resources::SetRoots({std::filesystem::path(SHADOWSTEP_SOURCE_DIR) / "content",
                                 std::filesystem::path(SHADOWSTEP_BUILD_DIR) / "content"});
    const std::filesystem::path out = std::filesystem::temp_directory_path() / "shadowstep_screens";
    std::filesystem::create_directories(out);
    engine::PlatformOptions o;
    o.screenshotPath = (out / "unused.png").string();
    o.frames = 1000000;
    o.logical = {1080, 1920};
    std::string error;
    auto platform = engine::Platform::Create(o, error);
    ASSERT_TRUE(platform) << error;
    {
        auto clock = std::make_unique<engine::ManualClock>();
        engine::ManualClock* c = clock.get();
        engine::Engine engine(std::move(clock));
        app::RegisterAllComponents(engine.registry());
        platform->Attach(engine);
        engine::InstallAnimation(engine);
        engine::RendererTextureSink sink(platform->renderer());
        engine::UiSystem::Options uo;
        uo.logicalSize = {1080, 1920};
        uo.textures = &sink;
        uo.submit = [&](const engine::UiDrawList& l) { platform->renderer().SubmitUi(l); };
        auto uiSystem = engine::UiSystem::Install(engine, uo);
        game::CoroutineTool::ResetInstance();
        game::MusicManager::ResetInstance();
        ui::UIManager::SetInstance(nullptr);
        ASSERT_TRUE(engine.LoadSceneNow("Main"));
        auto frames = [&](int n, double dt = 1.0 / 30) {
            for (int i = 0; i < n; ++i) {
                c->Advance(dt);
                engine.Frame();
                platform->renderSystem().EndFrame();
            }
        };
        frames(5);
        ui::UIManager& m = ui::UIManager::Instance();
        ASSERT_TRUE(m.IsUIOpened("MainUI"));
        struct Shot {
            const char* name;
            std::function<void()> open;
            double settle;
        };
        const std::vector<Shot> shots = {
            {"MainUI", [] {}, 0.2},
            {"SettingUI", [&] { m.Open("SettingUI"); }, 0.2},
            {"SkinUI",
             [&] {
                 m.Close("SettingUI");
                 m.Open("SkinUI");
             },
             0.3},
            {"SkinGetUI",
             [&] {
                 m.Close("SkinUI");
                 m.Open("SkinGetUI", {std::string("Ghost"), std::string("offer")});
             },
             0.6},
            {"FailUI",
             [&] {
                 m.Close("SkinGetUI");
                 m.Close("MainUI");
                 m.Open("FailUI");
             },
             2.1},
            {"FinishUI",
             [&] {
                 m.Close("FailUI");
                 m.Open("FinishUI");
             },
             2.1},
        };
        for (const Shot& s : shots) {
            s.open();
            frames(static_cast<int>(s.settle * 30) + 2);
            ASSERT_TRUE(m.IsUIOpened(s.name)) << s.name;
            const std::string file = (out / (std::string(s.name) + ".png")).string();
            ASSERT_TRUE(platform->WriteScreenshot(file)) << file;
            glm::ivec2 size{0};
            std::vector<uint8_t> pixels = platform->renderer().ReadScreen(size);
            ASSERT_EQ(size, glm::ivec2(1080, 1920));
        }
    }
    engine::Screen::SetLogicalSize({1080, 1920});
    engine::Storage::Close();
}

}  // namespace
