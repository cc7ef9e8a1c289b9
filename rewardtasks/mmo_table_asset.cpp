#include "rewardtasks/mmo_table_asset.h"

#include "engine/core/log.h"
#include "engine/storage/decimal.h"

namespace rewardtasks {
namespace {
std::filesystem::path& ContentRoot() {
    static std::filesystem::path root = "content";
    return root;
}
}  // namespace

void SetTableContentRoot(std::filesystem::path root) {
    ContentRoot() = std::move(root);
}

std::filesystem::path TableAssetFile(std::string_view className) {
    return ContentRoot() / (std::string(kTableFolder) + std::string(className) + ".json");
}

engine::Result<engine::Json> ReadTableRows(std::string_view className) {
    const auto file = TableAssetFile(className);
    auto json = engine::ReadJsonFile(file);
    if (!json) return json.status();
    if (!json->is_object() || !json->contains("mDataList") || !(*json)["mDataList"].is_array())
        return engine::Status::Error(file.string() + ": field mDataList is not a list of rows");
    return std::move((*json)["mDataList"]);
}

const engine::Json* TableRowReader::Field(const char* field) const {
    if (row_.is_object()) {
        auto it = row_.find(field);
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
                           " is not a whole number: ", v->dump());
    return out;
}

std::string TableRowReader::Text(const char* field) const {
    const engine::Json* v = Field(field);
    return v ? engine::JsonText(*v) : std::string();
}

}  // namespace rewardtasks
