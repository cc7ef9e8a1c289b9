#pragma once
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/status.h"
#include "engine/storage/json.h"

namespace rewardtasks {

// The one folder of the module's tables among the resources: content/rewardtasks/tables/<class>.json.
inline constexpr std::string_view kTableFolder = "rewardtasks/tables/";

// The resource path of a table asset: the folder followed by the table's class name.
std::string TableResourcePath(std::string_view className);

// Reads a table asset's rows ("mDataList") from the resources; an error names the file.
engine::Result<engine::Json> ReadTableRows(std::string_view className);

// One row's fields, read so that a number and its text alike give the value. A missing or
// unreadable field is a content error: it is logged with the file, row and field, and reads as 0 or "".
class TableRowReader {
  public:
    TableRowReader(const engine::Json& row, std::string_view source, size_t index)
        : row_(row), source_(source), index_(index) {}
    int Int(const char* field) const;
    std::string Text(const char* field) const;

  private:
    const engine::Json* Field(const char* field) const;
    const engine::Json& row_;
    std::string_view source_;
    size_t index_;
};

}  // namespace rewardtasks
