#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/log.h"
#include "engine/storage/json.h"
#include "rewardtasks/mmo_table_asset.h"

namespace rewardtasks {

// A read-only table: a data asset holding rows of U in spreadsheet order, found among the resources
// by the table's class name and searched by id. T supplies kClassName and RowId(const U&); U
// supplies FromCells, ToJson and FromJson.
template <class T, class U>
class MMOTableBase {
  public:
    using Row = U;
    std::vector<U> mDataList;

    // The cached asset; none while it is missing or unreadable (logged, and tried again next read).
    static const T* Instance() {
        std::unique_ptr<T>& slot = Slot();
        if (!slot) slot = Load();
        return slot.get();
    }

    // The first row in list order with this id, or none.
    const U* GetData(int pID) const {
        for (const U& row : mDataList)
            if (T::RowId(row) == pID) return &row;
        return nullptr;
    }

    // One row from the cells of a spreadsheet row, each in its text form.
    static U ParseData(const std::vector<std::string>& cells) { return U::FromCells(cells); }

    engine::Json ToJson() const {
        engine::Json rows = engine::Json::array();
        for (const U& row : mDataList) rows.push_back(row.ToJson());
        engine::Json asset;
        asset["mDataList"] = std::move(rows);
        return asset;
    }

    // Forgets the cached asset so that the next read loads it again.
    static void Unload() { Slot().reset(); }

  private:
    static std::unique_ptr<T>& Slot() {
        static std::unique_ptr<T> slot;
        return slot;
    }

    static std::unique_ptr<T> Load() {
        auto rows = ReadTableRows(T::kClassName);
        if (!rows) {
            engine::Log::Error("table ", T::kClassName, ": ", rows.message());
            return nullptr;
        }
        auto table = std::make_unique<T>();
        const std::string source = TableResourcePath(T::kClassName) + ".json";
        table->mDataList.reserve(rows->size());
        for (size_t i = 0; i < rows->size(); ++i)
            table->mDataList.push_back(U::FromJson((*rows)[i], source, i));
        return table;
    }
};

}  // namespace rewardtasks
