/*
 * Owns one prepared SQLite statement and passes it on by move. After Prepare, a use binds its
 * values, steps, reads columns while a row is current, and resets before the next use.
 */
#include "engine/storage/sql_statement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

// Finalizing null does nothing, so a moved-from statement can be destroyed.
SqlStatement::~SqlStatement() {
    sqlite3_finalize(stmt_);
}

SqlStatement::SqlStatement(SqlStatement&& other) noexcept : stmt_(std::exchange(other.stmt_, nullptr)) {}

SqlStatement& SqlStatement::operator=(SqlStatement&& other) noexcept {
    // Without this test, a self-move would finalize the statement and then keep the dead pointer.
    if (this != &other) {
        sqlite3_finalize(stmt_);
        stmt_ = std::exchange(other.stmt_, nullptr);
    }
    return *this;
}

Result<SqlStatement> SqlStatement::Prepare(sqlite3* db, std::string_view sql) {
    sqlite3_stmt* stmt = nullptr;
    // The length is passed because a view need not end in a NUL. The persistent flag tells SQLite
    // that the statement will be kept and reused.
    const int rc = sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                                      &stmt, nullptr);
    if (rc != SQLITE_OK) {
        sqlite3_finalize(stmt);
        return Status::Error(std::string(sqlite3_errmsg(db)) + " in: " + std::string(sql));
    }
    return SqlStatement(stmt);
}

void SqlStatement::BindText(int index, std::string_view text) {
    // SQLITE_STATIC makes SQLite keep the pointer, not a copy: the caller's text must live until
    // Reset.
    sqlite3_bind_text(stmt_, index, text.data(), static_cast<int>(text.size()), SQLITE_STATIC);
}

void SqlStatement::BindInt64(int index, int64_t value) {
    sqlite3_bind_int64(stmt_, index, value);
}

int SqlStatement::Step() {
    return sqlite3_step(stmt_);
}

// sqlite3_reset leaves bindings in place, so they are cleared separately, which drops the pointers
// to the callers' text.
void SqlStatement::Reset() {
    sqlite3_reset(stmt_);
    sqlite3_clear_bindings(stmt_);
}

int SqlStatement::ColumnType(int column) const {
    return sqlite3_column_type(stmt_, column);
}

int64_t SqlStatement::ColumnInt64(int column) const {
    return sqlite3_column_int64(stmt_, column);
}

// The view is valid until the next Step or Reset; NULL gives an empty view. The text is fetched
// before its size, so that the byte count is that of the UTF-8 form.
std::string_view SqlStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt_, column));
    return text ? std::string_view(text, static_cast<size_t>(sqlite3_column_bytes(stmt_, column)))
                : std::string_view();
}

}  // namespace engine
