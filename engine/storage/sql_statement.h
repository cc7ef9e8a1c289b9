#pragma once
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/core/status.h"

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

// One prepared SQLite statement, finalised with its owner. Binding indices start at 1, columns at 0.
class SqlStatement {
  public:
    SqlStatement() = default;
    ~SqlStatement();
    SqlStatement(SqlStatement&& other) noexcept;
    SqlStatement& operator=(SqlStatement&& other) noexcept;
    SqlStatement(const SqlStatement&) = delete;
    SqlStatement& operator=(const SqlStatement&) = delete;

    static Result<SqlStatement> Prepare(sqlite3* db, std::string_view sql);

    void BindText(int index, std::string_view text);
    void BindInt64(int index, int64_t value);
    // Runs one step: SQLITE_ROW, SQLITE_DONE or an error code.
    int Step();
    // Ready for the next run; bindings are cleared.
    void Reset();

    int ColumnType(int column) const;
    int64_t ColumnInt64(int column) const;
    std::string_view ColumnText(int column) const;

  private:
    explicit SqlStatement(sqlite3_stmt* stmt) : stmt_(stmt) {}
    sqlite3_stmt* stmt_ = nullptr;
};

}  // namespace engine
