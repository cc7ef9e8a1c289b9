/*
 * Gives each test a small game world of its own and the shortcuts to drive it. SetUp swaps the
 * calendar source, builds the world over a scratch folder and the shipped content, and writes the
 * two test tables; TearDown takes the world down and puts the calendar back. The static helpers
 * reach the module, its screens and the user data through their singletons, while Step, Run and
 * the tap helpers drive the running test's world. Tests add records with Generate and then address
 * them by position through Record, Progress and SetProgress.
 */
#pragma once
#include <filesystem>
#include <memory>
#include <string>

#include "app/world.h"
#include "engine/core/random.h"
#include "engine/scene/engine.h"
#include "engine/scene/game_object.h"
#include "engine/storage/json.h"
#include "engine/storage/storage.h"
#include "engine/time/calendar.h"
#include "engine/time/clock.h"
#include "engine/tween/tween_manager.h"
#include "engine/ui/null_texture_sink.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/sprite_atlas.h"
#include "engine/ui/ui_registration.h"
#include "engine/ui/ui_system.h"
#include "rewardtasks/mmo_module.h"
#include "rewardtasks/mmo_table_level_diamond.h"
#include "rewardtasks/mmo_table_task.h"
#include "rewardtasks/mmo_ui_manager.h"
#include "rewardtasks/mmo_user_data.h"
#include "rewardtasks/register_reward_task_components.h"
#include "tests/rewardtasks/rewardtasks_fixture.h"
#include "tests/support/engine_fixture.h"
#include "tests/support/scratch_content.h"
#include "tests/support/temp_folder.h"
#include "tests/support/test_world.h"

namespace test {

// A headless engine with the UI and the tweens installed, fresh storage, the shipped module template
// and test tables (in a scratch root searched first), a fixed calendar day and a seeded random source.
class ModuleFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        // The source reads today_ at each call, so a test changes the day by assigning today_. It
        // captures this fixture, so it must not stay installed after the test ends.
        previousCalendar_ = engine::Calendar::SetSource([this] { return today_; });
        app::WorldOptions o;
        o.physics = false;
        o.seed = 7;
        o.contentRoots = {scratch_.path(), ShippedContent()};
        world_ = MakeWorld(std::move(o), save_.path());
        engine_ = &world_->engine();
        clock_ = world_->manualClock();
        ui_ = world_->ui();
        content_ = scratch_.path();
        // TaskRows is virtual and SetUp runs after construction, so a derived fixture that
        // overrides it gets its own rows written here.
        WriteContent(TableAssetFile("MMOTableTask"), TableAssetText(TaskRows()));
        // Levels 7, 50 and 101 have a row; a test reaches the missing-row case with another level,
        // such as 102.
        WriteContent(TableAssetFile("MMOTableLevelDiamond"),
                     TableAssetText(engine::Json::array({
                         engine::Json{{"Level", 7}, {"Diamond", 55}},
                         engine::Json{{"Level", 50}, {"Diamond", 77}},
                         engine::Json{{"Level", 101}, {"Diamond", 88}},
                     })));
    }
    void TearDown() override {
        // The world goes first, while the calendar source it may still read is in place.
        world_.reset();
        engine::Calendar::SetSource(std::move(previousCalendar_));
    }
    // Advances the clock by dt and runs one frame, n times.
    void Step(int n = 1, double dt = 1.0 / 60.0) {
        for (int i = 0; i < n; ++i) world_->Step(dt);
    }
    void WriteContent(const std::string& path, const std::string& text) { scratch_.Write(path, text); }
    engine::Engine& engine() { return *engine_; }
    engine::Scene& scene() { return engine_->scene(); }
    static void UnloadAll() {
        rewardtasks::MMOUserData::Unload();
        rewardtasks::MMOTableTask::Unload();
        rewardtasks::MMOTableLevelDiamond::Unload();
    }
    // Chains: 101-104 diamonds; 201 daily levels; 202 passes; 301-303 adverts; 401 -> 402 -> 403 a
    // group step, a group change and the closing row; 501 -> 502 out of a -1 group into a rank task;
    // 601 -> 699 a next id without a row.
    virtual engine::Json TaskRows() const {
        using rewardtasks::MMOTaskType;
        engine::Json rows = engine::Json::array({
            TaskRowJson(101, MMOTaskType::GetDiamond, 100000, 50),
            TaskRowJson(102, MMOTaskType::GetDiamond, 5000),
            TaskRowJson(103, MMOTaskType::GetDiamond, 0),
            TaskRowJson(104, MMOTaskType::GetDiamond, 200),
            TaskRowJson(201, MMOTaskType::DailyLevel, 10),
            TaskRowJson(202, MMOTaskType::PassLevel, 300),
            TaskRowJson(301, MMOTaskType::WatchAds, 30),
            TaskRowJson(302, MMOTaskType::DailyAds, 30),
            TaskRowJson(303, MMOTaskType::RiseRank, 1000),
            TaskRowJson(401, MMOTaskType::PassLevel, 5, 10, 402, 4),
            TaskRowJson(402, MMOTaskType::PassLevel, 10, 10, 403, 4),
            TaskRowJson(403, MMOTaskType::Final, 0, 10, 0, 5),
            TaskRowJson(501, MMOTaskType::GetDiamond, 100000, 10, 502, -1),
            TaskRowJson(502, MMOTaskType::RiseRank, 1000, 10, 0, -1),
            TaskRowJson(601, MMOTaskType::PassLevel, 1, 10, 699, 6),
            TaskRowJson(703, MMOTaskType::DailyAds, 2, 10, 0, 7),
        });
        // Index 11 is row 403 and index 13 is row 502. A row inserted above them shifts both
        // indexes.
        rows[11]["TaskDesc"] = "All done";
        rows[13]["TaskDesc"] = "{0} places to climb; {0} stays";
        return rows;
    }

    static rewardtasks::MMOModule& Module() { return *rewardtasks::MMOModule::Instance(); }
    static rewardtasks::MMOUIManager& Screens() { return *Module().UIMgr(); }
    template <class T>
    static T& Screen() {
        return *Screens().GetUI<T>();
    }
    static rewardtasks::MMOUserData& Data() { return rewardtasks::MMOUserData::Instance(); }
    // List order is record order: after Generate({102, 101}) on an empty record, Record(0) is task
    // 102.
    static void Generate(std::initializer_list<int> taskIDs) {
        for (int id : taskIDs) Data().GenerateTaskRecord(id);
    }
    static const rewardtasks::MMOTaskRecord& Record(size_t i) { return Data().TaskRecordList().at(i); }
    // The key is worked out at each call. A daily task's key changes with today_, so this reads
    // today's value and not yesterday's.
    static int Progress(size_t i) { return Data().GetTaskValue(Record(i).RecordKey()); }
    static void SetProgress(size_t i, int value) { Data().SetTaskValue(Record(i).RecordKey(), value); }
    // Dereferences the loaded value, so a record must have been stored before the call.
    static std::string StoredRecord() {
        return *engine::Storage::Records().Load(rewardtasks::MMOUserData::kClassName);
    }
    // Drops the user data in memory and reads it again from the storage, which stays open.
    // Listeners added to the old instance are gone afterwards.
    static rewardtasks::MMOUserData& Restart() {
        rewardtasks::MMOUserData::Unload();
        return rewardtasks::MMOUserData::Instance();
    }
    static bool ModuleShown() { return Module().gameObject().activeSelf(); }

    // Runs frames covering `seconds` of game time.
    void Run(double seconds, double dt = 1.0 / 60.0) {
        // The small tolerance keeps rounding in the summed dt from adding a frame: 0.1 s at 1/60 s
        // is 6 frames. A part of a frame still runs a whole one.
        for (double t = 0; t < seconds - 1e-9; t += dt) Step(1, dt);
    }
    // A press and release at the centre of `target`'s rectangle; true when the UI took the press.
    bool Tap(const engine::Component& target) {
        ui_->Flush();
        auto& rect = static_cast<engine::RectTransform&>(target.transform());
        const auto c = rect.GetWorldCorners();
        // Corners 0 and 2 are diagonal, so their mean is the centre: (100, 200) and (300, 260)
        // give (200, 230).
        return TapAt(engine::vec2((c[0] + c[2]) * 0.5f));
    }
    bool TapAt(engine::vec2 p) {
        ui_->Flush();
        using Kind = engine::EventSystem::PointerInput::Kind;
        const bool taken = ui_->HandlePointer({Kind::Down, 0, p});
        // The release is sent even when the press was not taken, so pointer 0 is not left held
        // down for the next tap.
        ui_->HandlePointer({Kind::Up, 0, p});
        return taken;
    }

    TempFolder save_;
    testing_support::ScratchContent scratch_;
    engine::LocalDateTime today_{2024, 3, 10, 12, 0, 0};
    engine::Calendar::Source previousCalendar_;
    // Owns the engine, the clock and the UI system that the raw pointers below refer to; those
    // pointers dangle once TearDown resets it.
    std::unique_ptr<app::World> world_;
    engine::Engine* engine_ = nullptr;
    engine::ManualClock* clock_ = nullptr;
    engine::UiSystem* ui_ = nullptr;
    std::filesystem::path content_;
};

}  // namespace test
