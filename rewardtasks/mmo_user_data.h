#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/status.h"
#include "engine/storage/json.h"
#include "rewardtasks/mmo_storage_base.h"
#include "rewardtasks/mmo_task_record.h"

namespace rewardtasks {

// The module's stored player record: name and sex, the module's copy of diamonds and game level, two
// first-run flags, the active task records and their progress values. Every change saves it whole.
class MMOUserData : public MMOStorageBase<MMOUserData> {
  public:
    static constexpr const char* kClassName = "MMOUserData";
    static constexpr const char* kRecordIdPrefix = "Record";
    static constexpr const char* kDefaultName = "";

    bool HasFirstLoaded() const { return mHasFirstLoaded; }
    bool IsGuideFinished() const { return mIsGuideFinished; }
    const std::string& Username() const { return mUsername; }
    void SetUsername(std::string name);
    int Sex() const { return mSex; }
    void SetSex(int sex);
    int Diamond() const { return mDiamond; }
    // Stores the value, runs the diamond listener with it when one is set, then saves.
    void SetDiamond(int diamond);
    int GameLevel() const { return mGameLevel; }
    void SetGameLevel(int level);
    const std::vector<MMOTaskRecord>& TaskRecordList() const { return mTaskRecordList; }

    // Replace (never add to) the listener; listeners are not stored.
    void SetDiamondListener(std::function<void(int)> listener) { mDelDiamondUpdate = std::move(listener); }
    void SetLevelListener(std::function<void(int)> listener) { mDelLevelUpdate = std::move(listener); }

    // The value under the key, or 0; never adds the key.
    int GetTaskValue(std::string_view pKey) const;
    // Only an existing key is changed (and saved).
    void SetTaskValue(std::string_view pKey, int pValue);
    // Adds the record's key with the initial value of its type, unless present.
    void AddTaskValue(const MMOTaskRecord& pRecord);
    // A task id without a row in the task table is logged and changes nothing.
    void GenerateTaskRecord(int pTaskID);
    void ModifyTaskRecord(std::string_view pRecordID, int pNewTaskID);
    void RemoveTaskRecord(std::string_view pRecordID);
    void CheckTask();
    void FinishGuide();
    void FinishLoading();

    engine::Json ToJson() const;
    // Checks every field's type and range; missing fields keep their defaults.
    static engine::Result<std::unique_ptr<MMOUserData>> FromJson(const engine::Json& json);

  private:
    MMOTaskRecord* FindRecord(std::string_view recordID);

    std::function<void(int)> mDelDiamondUpdate;
    std::function<void(int)> mDelLevelUpdate;
    bool mHasFirstLoaded = false;
    bool mIsGuideFinished = false;
    std::string mUsername = kDefaultName;
    int mSex = 1;
    int mDiamond = 0;
    int mGameLevel = 0;
    int mRecordCount = 0;
    std::vector<MMOTaskRecord> mTaskRecordList;
    std::map<std::string, int, std::less<>> mTaskValueDic;
};

}  // namespace rewardtasks
