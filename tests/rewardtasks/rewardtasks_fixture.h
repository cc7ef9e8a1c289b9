#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/core/random.h"
#include "engine/scene/resources.h"
#include "engine/storage/json.h"
#include "engine/storage/record_store.h"
#include "engine/storage/storage.h"
#include "engine/time/calendar.h"
#include "rewardtasks/mmo_table_asset.h"
#include "rewardtasks/mmo_table_level_diamond.h"
#include "rewardtasks/mmo_table_task.h"
#include "rewardtasks/mmo_user_data.h"
#include "tests/support/temp_folder.h"

namespace test {

// One task table row as a table asset holds it.
inline engine::Json TaskRowJson(int id, rewardtasks::MMOTaskType type, int target, int reward = 10,
                                int next = 0, int group = 1) {
    rewardtasks::MMODataTask row;
    row.TaskID = id;
    row.GroupID = group;
    row.TaskType = type;
    row.TaskName = "task " + std::to_string(id);
    row.RewardNum = reward;
    row.TargetNum = target;
    row.NextTaskID = next;
    return row.ToJson();
}

// The text of a table asset holding the given rows, and its file under a content root.
inline std::string TableAssetText(const engine::Json& rows) {
    engine::Json asset;
    asset["mDataList"] = rows;
    return asset.dump(2);
}
inline std::string TableAssetFile(const char* className) {
    return rewardtasks::TableResourcePath(className) + ".json";
}

// Fresh storage and content folders per test, a fixed calendar day and a seeded random source.
class RewardTasksTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(engine::Storage::Open(save_.path()).ok());
        engine::Resources::ClearCache();
        engine::Resources::SetRoots({content_.path()});
        previousCalendar_ = engine::Calendar::SetSource([this] { return today_; });
        engine::Random::Global().Seed(7);
        UnloadAll();
    }
    void TearDown() override {
        UnloadAll();
        engine::Calendar::SetSource(std::move(previousCalendar_));
        engine::Storage::Close();
        engine::Resources::ClearCache();
    }
    static void UnloadAll() {
        rewardtasks::MMOUserData::Unload();
        rewardtasks::MMOTableTask::Unload();
        rewardtasks::MMOTableLevelDiamond::Unload();
    }

    // Writes a table asset with the given rows (JSON objects).
    void WriteTable(const char* className, const engine::Json& rows) {
        const auto file = content_ / TableAssetFile(className);
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << TableAssetText(rows);
    }
    static engine::Json TaskRow(int id, rewardtasks::MMOTaskType type, int target, int reward = 10,
                                int next = 0, int group = 1) {
        return TaskRowJson(id, type, target, reward, next, group);
    }
    // Simulates a new process: the record is read from the store again.
    static rewardtasks::MMOUserData& Restart() {
        rewardtasks::MMOUserData::Unload();
        return rewardtasks::MMOUserData::Instance();
    }

    TempFolder save_;
    TempFolder content_;
    engine::LocalDateTime today_{2024, 3, 10, 12, 0, 0};
    engine::Calendar::Source previousCalendar_;
};

}  // namespace test
