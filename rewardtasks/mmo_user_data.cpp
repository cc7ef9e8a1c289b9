#include "rewardtasks/mmo_user_data.h"

#include <set>

#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/core/shown_value.h"
#include "engine/storage/decimal.h"
#include "rewardtasks/mmo_table_task.h"

namespace rewardtasks {
namespace {

const MMODataTask* FindTaskRow(int taskID, std::string_view operation) {
    const MMOTableTask* table = MMOTableTask::Instance();
    const MMODataTask* row = table ? table->GetData(taskID) : nullptr;
    if (!row)
        engine::Log::Error("MMOUserData.", operation, ": no row ", taskID, " in ", MMOTableTask::kClassName);
    return row;
}

// Reads the stored form's fields, collecting the first fault. A number and its text read alike.
class FieldReader {
  public:
    explicit FieldReader(const engine::Json& object) : object_(object) {}

    template <class F>
    void Read(const char* name, F&& read) {
        if (!error_.empty()) return;
        auto it = object_.find(name);
        if (it != object_.end() && !read(*it))
            error_ = std::string("field ") + name + " holds " + engine::ShownValue::Of(it->dump(-1));
    }
    void Fail(std::string message) {
        if (error_.empty()) error_ = std::move(message);
    }
    const std::string& error() const { return error_; }

  private:
    const engine::Json& object_;
    std::string error_;
};

bool ReadBool(const engine::Json& v, bool& out) {
    const std::string text = engine::JsonText(v);
    if (text != "true" && text != "false") return false;
    out = text == "true";
    return true;
}

bool ReadInt(const engine::Json& v, int& out) {
    return engine::TryParseInt(engine::JsonText(v), out);
}

bool ReadText(const engine::Json& v, std::string& out) {
    if (!v.is_string() && !v.is_number()) return false;
    out = engine::JsonText(v);
    return true;
}

bool ReadRecord(const engine::Json& v, MMOTaskRecord& out) {
    if (!v.is_object()) return false;
    FieldReader r(v);
    int type = 0;
    r.Read("RecordID",
           [&](const engine::Json& f) { return ReadText(f, out.RecordID) && !out.RecordID.empty(); });
    r.Read("TaskID", [&](const engine::Json& f) { return ReadInt(f, out.TaskID); });
    r.Read("TaskType",
           [&](const engine::Json& f) { return ReadInt(f, type) && type >= 0 && type < kMMOTaskTypeCount; });
    r.Read("RewardNum", [&](const engine::Json& f) { return ReadInt(f, out.RewardNum); });
    r.Read("TargetNum", [&](const engine::Json& f) { return ReadInt(f, out.TargetNum); });
    if (out.RecordID.empty()) r.Fail("no RecordID");
    out.TaskType = TaskTypeFromInt(type);
    return r.error().empty();
}

}  // namespace

void MMOUserData::SetUsername(std::string name) {
    mUsername = std::move(name);
    Save();
}

void MMOUserData::SetSex(int sex) {
    mSex = sex;
    Save();
}

void MMOUserData::SetDiamond(int diamond) {
    mDiamond = diamond;
    if (mDelDiamondUpdate) mDelDiamondUpdate(diamond);
    Save();
}

void MMOUserData::SetGameLevel(int level) {
    mGameLevel = level;
    if (mDelLevelUpdate) mDelLevelUpdate(level);
    Save();
}

int MMOUserData::GetTaskValue(std::string_view pKey) const {
    auto it = mTaskValueDic.find(pKey);
    return it == mTaskValueDic.end() ? 0 : it->second;
}

void MMOUserData::SetTaskValue(std::string_view pKey, int pValue) {
    auto it = mTaskValueDic.find(pKey);
    if (it == mTaskValueDic.end()) return;
    it->second = pValue;
    Save();
}

void MMOUserData::AddTaskValue(const MMOTaskRecord& pRecord) {
    std::string key = pRecord.RecordKey();
    if (mTaskValueDic.find(key) != mTaskValueDic.end()) return;
    int initial = 0;
    switch (pRecord.TaskType) {
        case MMOTaskType::RiseRank:
            initial = engine::Random::Global().Range(0, 1000);
            break;
        case MMOTaskType::PassLevel:
            initial = mGameLevel;
            break;
        case MMOTaskType::GetDiamond:
            initial = mDiamond;
            break;
        default:
            break;
    }
    mTaskValueDic.emplace(std::move(key), initial);
    Save();
}

void MMOUserData::GenerateTaskRecord(int pTaskID) {
    const MMODataTask* row = FindTaskRow(pTaskID, "GenerateTaskRecord");
    if (!row) return;
    ++mRecordCount;
    MMOTaskRecord record;
    record.RecordID = kRecordIdPrefix + std::to_string(mRecordCount);
    record.TaskID = pTaskID;
    record.RewardNum = row->RewardNum;
    record.TaskType = row->TaskType;
    record.TargetNum = row->TargetNum;
    AddTaskValue(record);
    mTaskRecordList.push_back(std::move(record));
    Save();
}

void MMOUserData::ModifyTaskRecord(std::string_view pRecordID, int pNewTaskID) {
    MMOTaskRecord* record = FindRecord(pRecordID);
    if (!record) return;
    const MMODataTask* row = FindTaskRow(pNewTaskID, "ModifyTaskRecord");
    if (!row) return;
    record->TaskID = pNewTaskID;
    record->TaskType = row->TaskType;
    record->TargetNum = row->TargetNum;
    AddTaskValue(*record);
    Save();
}

void MMOUserData::RemoveTaskRecord(std::string_view pRecordID) {
    for (auto it = mTaskRecordList.begin(); it != mTaskRecordList.end(); ++it) {
        if (it->RecordID == pRecordID) {
            mTaskRecordList.erase(it);
            Save();
            return;
        }
    }
}

void MMOUserData::CheckTask() {
    for (const MMOTaskRecord& record : mTaskRecordList) AddTaskValue(record);
}

void MMOUserData::FinishGuide() {
    mIsGuideFinished = true;
    Save();
}

void MMOUserData::FinishLoading() {
    mHasFirstLoaded = true;
    Save();
}

MMOTaskRecord* MMOUserData::FindRecord(std::string_view recordID) {
    for (MMOTaskRecord& record : mTaskRecordList)
        if (record.RecordID == recordID) return &record;
    return nullptr;
}

engine::Json MMOUserData::ToJson() const {
    engine::Json j;
    j["mHasFirstLoaded"] = mHasFirstLoaded;
    j["mIsGuideFinished"] = mIsGuideFinished;
    j["mUsername"] = mUsername;
    j["mSex"] = mSex;
    j["mDiamond"] = mDiamond;
    j["mGameLevel"] = mGameLevel;
    j["mRecordCount"] = mRecordCount;
    engine::Json records = engine::Json::array();
    for (const MMOTaskRecord& r : mTaskRecordList) records.push_back(r.ToJson());
    j["mTaskRecordList"] = std::move(records);
    engine::Json values = engine::Json::object();
    for (const auto& [key, value] : mTaskValueDic) values[key] = value;
    j["mTaskValueDic"] = std::move(values);
    return j;
}

engine::Result<std::unique_ptr<MMOUserData>> MMOUserData::FromJson(const engine::Json& json) {
    if (!json.is_object()) return engine::Status::Error("not an object");
    auto data = std::make_unique<MMOUserData>();
    FieldReader r(json);
    r.Read("mHasFirstLoaded", [&](const engine::Json& v) { return ReadBool(v, data->mHasFirstLoaded); });
    r.Read("mIsGuideFinished", [&](const engine::Json& v) { return ReadBool(v, data->mIsGuideFinished); });
    r.Read("mUsername", [&](const engine::Json& v) { return ReadText(v, data->mUsername); });
    r.Read("mSex", [&](const engine::Json& v) {
        return ReadInt(v, data->mSex) && (data->mSex == 0 || data->mSex == 1);
    });
    r.Read("mDiamond", [&](const engine::Json& v) { return ReadInt(v, data->mDiamond); });
    r.Read("mGameLevel", [&](const engine::Json& v) { return ReadInt(v, data->mGameLevel); });
    r.Read("mRecordCount",
           [&](const engine::Json& v) { return ReadInt(v, data->mRecordCount) && data->mRecordCount >= 0; });
    r.Read("mTaskRecordList", [&](const engine::Json& v) {
        if (!v.is_array()) return false;
        std::set<std::string, std::less<>> ids;
        for (const engine::Json& element : v) {
            MMOTaskRecord record;
            if (!ReadRecord(element, record) || !ids.insert(record.RecordID).second) return false;
            data->mTaskRecordList.push_back(std::move(record));
        }
        return true;
    });
    r.Read("mTaskValueDic", [&](const engine::Json& v) {
        if (!v.is_object()) return false;
        for (const auto& [key, value] : v.items()) {
            int n = 0;
            if (!ReadInt(value, n)) return false;
            data->mTaskValueDic.emplace(key, n);
        }
        return true;
    });
    if (!r.error().empty()) return engine::Status::Error(r.error());
    return data;
}

}  // namespace rewardtasks
