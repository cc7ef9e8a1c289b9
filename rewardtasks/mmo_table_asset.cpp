/*
 * Loads a table's JSON asset and reads single fields from its rows. ReadTableRows returns each
 * failure as an error status for its caller to log, while TableRowReader logs a bad field itself
 * and goes on with a default, so one bad cell does not lose the table.
 */
#include "rewardtasks/mmo_table_asset.h"

#include "engine/core/log.h"
#include "engine/core/shown_value.h"
#include "engine/scene/resources.h"
#include "engine/storage/decimal.h"

namespace rewardtasks {
std::string TableResourcePath(std::string_view className) {
    return std::string(kTableFolder) + std::string(className);
}

engine::Result<engine::Json> ReadTableRows(std::string_view className) {
    const std::string path = TableResourcePath(className);
    // The path found here names the file in the later error messages; the text itself is loaded
    // through the resource path.
    const std::string file = engine::Resources::FindFile(path, {".json"}).string();
    if (file.empty())
        return engine::Status::Error("missing table asset " + path + ".json under the content roots");
    auto text = engine::Resources::LoadText(path + ".json");
    if (!text) return engine::Status::Error(file + ": cannot be read");
    auto json = engine::ParseJson(*text, file);
    if (!json) return json.status();
    // The tests run left to right, so the field is indexed only on an object known to contain it.
    if (!json->is_object() || !json->contains("mDataList") || !(*json)["mDataList"].is_array())
        return engine::Status::Error(file + ": field mDataList is not a list of rows");
    return std::move((*json)["mDataList"]);
}

const engine::Json* TableRowReader::Field(const char* field) const {
    if (row_.is_object()) {
        auto it = row_.find(field);
        // Null, booleans, lists and objects are treated like a missing field, so the callers
        // convert only numbers and texts.
        if (it != row_.end() && (it->is_number() || it->is_string())) return &*it;
    }
    engine::Log::Error(source_, ": row ", index_, " field ", field, " is missing or not a number or text");
    return nullptr;
}

int TableRowReader::Int(const char* field) const {
    const engine::Json* v = Field(field);
    if (!v) return 0;
    int out = 0;
    if (!engine::TryParseInt(engine::JsonText(*v), out))
        engine::Log::Error(source_, ": row ", index_, " field ", field,
                           " is not a whole number: ", engine::ShownValue::Of(v->dump()));
    return out;
}

std::string TableRowReader::Text(const char* field) const {
    const engine::Json* v = Field(field);
    return v ? engine::JsonText(*v) : std::string();
}

}  // namespace rewardtasks
