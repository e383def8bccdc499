/*
 * Owns one prepared statement handle and passes it through SQLite's cycle: the constructor
 * compiles the SQL, Bind fills parameters, Step runs it, the Column readers take values from the
 * current row, and Reset readies it for another run. Moves hand the handle over and leave null
 * behind, so one object finalizes it.
 */
#include "engine/platform/sqlite/SqliteStatement.h"

#include <sqlite3.h>

#include <utility>

namespace engine {

SqliteStatement::SqliteStatement(sqlite3* db, std::string_view sql) {
    if (sqlite3_prepare_v3(db, sql.data(), static_cast<int>(sql.size()), SQLITE_PREPARE_PERSISTENT,
                           &statement, nullptr) != SQLITE_OK) {
        // Leaves the handle null, which is what makes Valid() false; finalizing null does nothing.
        sqlite3_finalize(std::exchange(statement, nullptr));
    }
}

SqliteStatement::~SqliteStatement() {
    sqlite3_finalize(statement);
}

SqliteStatement::SqliteStatement(SqliteStatement&& other) noexcept
    : statement(std::exchange(other.statement, nullptr)) {}

SqliteStatement& SqliteStatement::operator=(SqliteStatement&& other) noexcept {
    // Without this check a self-move would finalize the handle and then store the dead pointer
    // again.
    if (this != &other) {
        sqlite3_finalize(statement);
        statement = std::exchange(other.statement, nullptr);
    }
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, std::string_view text) {
    // A null pointer would bind SQL NULL; an empty view still means the empty string.
    const char* data = text.data() ? text.data() : "";
    // SQLITE_STATIC makes SQLite keep the pointer instead of copying the text.
    sqlite3_bind_text64(statement, index, data, text.size(), SQLITE_STATIC, SQLITE_UTF8);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, int value) {
    sqlite3_bind_int(statement, index, value);
    return *this;
}

SqliteStatement& SqliteStatement::Bind(int index, double value) {
    sqlite3_bind_double(statement, index, value);
    return *this;
}

int SqliteStatement::Step() {
    return sqlite3_step(statement);
}

void SqliteStatement::Reset() {
    // sqlite3_reset keeps the bindings, so they are cleared separately; otherwise pointers to the
    // caller's old text would stay bound.
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
}

bool SqliteStatement::ColumnIsNull(int column) const {
    return sqlite3_column_type(statement, column) == SQLITE_NULL;
}

int SqliteStatement::ColumnInt(int column) const {
    return sqlite3_column_int(statement, column);
}

double SqliteStatement::ColumnDouble(int column) const {
    return sqlite3_column_double(statement, column);
}

std::string SqliteStatement::ColumnText(int column) const {
    const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
    // Byte count after the text call, so embedded zero bytes survive.
    int size = sqlite3_column_bytes(statement, column);
    // SQL NULL comes back as an empty string; ColumnIsNull tells the two apart.
    return text ? std::string(text, static_cast<std::size_t>(size)) : std::string();
}

}  // namespace engine
