#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "app/world.h"
#include "engine/platform/platform.h"
#include "engine/scene/engine.h"
#include "engine/time/clock.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/ui_system.h"
#include "rewardtasks/mmo_module.h"
#include "rewardtasks/mmo_table_level_diamond.h"
#include "rewardtasks/mmo_table_task.h"
#include "rewardtasks/mmo_task_cell.h"
#include "rewardtasks/mmo_ui_fill.h"
#include "rewardtasks/mmo_ui_guide.h"
#include "rewardtasks/mmo_ui_main.h"
#include "rewardtasks/mmo_ui_manager.h"
#include "rewardtasks/mmo_ui_new_task.h"
#include "rewardtasks/mmo_user_data.h"
#include "tests/support/reference_image.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

namespace {

using rewardtasks::MMOModule;
using rewardtasks::MMOUserData;

// The module's screens drawn by the GL renderer on SDL's offscreen driver, each held against its
// reference image under tests/reference/rewardtasks: the task list under the top bar, the guide's
// first step, the new-task popup and the name form.
class ModuleScreenshot : public ::testing::Test {
  protected:
    void SetUp() override {
        app::WorldOptions o;
        o.display = app::WorldOptions::Display::Offscreen;
        o.physics = false;
        o.seed = 3;
        o.contentRoots = {test::ShippedContent()};
        world_ = test::MakeWorld(std::move(o), save_.path());
        platform_ = world_->platform();
        engine_ = &world_->engine();
        clock_ = world_->manualClock();
        ui_ = world_->ui();
    }
    void TearDown() override { world_.reset(); }
    static std::string Path(const char* name) {
        return (std::filesystem::temp_directory_path() / (std::string("shadowstep_mmo_") + name + ".png"))
            .string();
    }
    // Draws a frame after letting the screens' motions finish, and keeps its pixels.
    std::vector<uint8_t> Shot(const char* name) {
        for (int i = 0; i < 40; ++i) {
            world_->Step(1.0 / 60.0);
            platform_->renderSystem().EndFrame();
        }
        test::RgbaImage image;
        image.rgba = platform_->renderer().ReadScreen(image.size);
        EXPECT_EQ(image.size, glm::ivec2(1080, 1920));
        EXPECT_TRUE(platform_->WriteScreenshot(Path(name)));
        EXPECT_TRUE(test::MatchesReference(image, std::string("rewardtasks/") + name));
        return image.rgba;
    }
    static glm::ivec3 Pixel(const std::vector<uint8_t>& pixels, engine::vec2 at) {
        const int x = static_cast<int>(at.x), y = static_cast<int>(at.y);
        const uint8_t* p = &pixels[(static_cast<size_t>(1920 - 1 - y) * 1080 + x) * 4];
        return {p[0], p[1], p[2]};
    }
    static engine::vec2 Centre(const engine::Component& c) {
        auto corners = static_cast<engine::RectTransform&>(c.transform()).GetWorldCorners();
        return engine::vec2((corners[0] + corners[2]) * 0.5f);
    }

    test::TempFolder save_;
    std::unique_ptr<app::World> world_;
    engine::Platform* platform_ = nullptr;
    engine::Engine* engine_ = nullptr;
    engine::ManualClock* clock_ = nullptr;
    engine::UiSystem* ui_ = nullptr;
};

TEST_F(ModuleScreenshot, TheTaskListTheGuideThePopupAndTheForm) {
    MMOModule* module = MMOModule::Instance();
    ASSERT_TRUE(module);
    MMOUserData& data = MMOUserData::Instance();
    data.SetUsername("Ada");
    data.SetSex(0);
    data.SetGameLevel(42);
    for (int id : {101, 102, 103, 201, 202}) data.GenerateTaskRecord(id);
    data.SetTaskValue(data.TaskRecordList()[3].RecordKey(), 4);
    data.SetTaskValue(data.TaskRecordList()[4].RecordKey(), 10);
    module->Enter(64250, 42);
    rewardtasks::MMOUIManager& screens = *module->UIMgr();
    auto& main = *screens.GetUI<rewardtasks::MMOUIMain>();
    // The guide's first step dims everything but the hole over the edit button.
    ASSERT_TRUE(screens.GetUI<rewardtasks::MMOUIGuide>()->IsOpened());
    const std::vector<uint8_t> guide = Shot("guide");
    module->Exit();
    data.FinishGuide();
    module->Enter(64250, 42);
    const std::vector<uint8_t> list = Shot("list");
    // The edit button is a bright blue pill, and it shows through the hole undimmed.
    const engine::vec2 editAt = Centre(*main.mBtnEdit) + engine::vec2(0, 30);
    const glm::ivec3 edit = Pixel(list, editAt);
    EXPECT_GT(edit.b, 200);
    EXPECT_LT(edit.r, 120);
    EXPECT_NEAR(Pixel(guide, editAt).b, edit.b, 6);
    // Outside the hole the overlay dims the screen.
    const engine::vec2 cellAt = Centre(*main.Cells().at(2)) + engine::vec2(-300, 0);
    EXPECT_LT(Pixel(guide, cellAt).b + 10, Pixel(list, cellAt).b);

    auto* popup = screens.OpenUI<rewardtasks::MMOUINewTask>();
    popup->ConfigInfo("Reach level 300 to move on.", 2);
    Shot("popup");
    screens.CloseUI(popup);
    screens.OpenUI<rewardtasks::MMOUIFill>();
    Shot("form");
}

}  // namespace
