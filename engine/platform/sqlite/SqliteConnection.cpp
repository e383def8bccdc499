#include "engine/platform/sqlite/SqliteConnection.h"

#include <sqlite3.h>

#include <utility>

#include "engine/platform/sqlite/SqliteStatement.h"

namespace engine {
namespace {
// Only this process may use the file: the log index then lives in memory shared by this process's
// connections, which saves several file-lock system calls on every write. A second process finds it locked.
constexpr const char* VFS = "unix-excl";
}  // namespace

SqliteConnection::~SqliteConnection() {
    Close();
}

SqliteConnection::SqliteConnection(SqliteConnection&& other) noexcept
    : db(std::exchange(other.db, nullptr)) {}

SqliteConnection& SqliteConnection::operator=(SqliteConnection&& other) noexcept {
    if (this != &other) {
        Close();
        db = std::exchange(other.db, nullptr);
    }
    return *this;
}

int SqliteConnection::Open(const std::filesystem::path& file, bool create) {
    Close();
    // Each connection is used by one thread only, so SQLite's own per-connection mutex is not needed.
    int flags = SQLITE_OPEN_READWRITE | SQLITE_OPEN_NOMUTEX | (create ? SQLITE_OPEN_CREATE : 0);
    int rc = sqlite3_open_v2(file.c_str(), &db, flags, VFS);
    if (rc != SQLITE_OK) {
        // SQLite hands out a handle even on failure; keep it until the caller has read the message.
        return rc;
    }
    sqlite3_extended_result_codes(db, 1);
    return rc;
}

void SqliteConnection::Close() {
    if (db) sqlite3_close_v2(std::exchange(db, nullptr));
}

int SqliteConnection::Exec(const char* sql) {
    return sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
}

int SqliteConnection::QueryText(const char* sql, std::string& out) {
    SqliteStatement statement(db, sql);
    if (!statement.Valid()) return sqlite3_errcode(db);
    int rc = statement.Step();
    if (rc == SQLITE_ROW) {
        out = statement.ColumnText(0);
        return SQLITE_OK;
    }
    return rc;
}

int SqliteConnection::QueryInt(const char* sql, int& out) {
    SqliteStatement statement(db, sql);
    if (!statement.Valid()) return sqlite3_errcode(db);
    int rc = statement.Step();
    if (rc == SQLITE_ROW) {
        out = statement.ColumnInt(0);
        return SQLITE_OK;
    }
    return rc;
}

std::string SqliteConnection::Describe(int resultCode) const {
    std::string text = sqlite3_errstr(resultCode);
    if (db && sqlite3_errcode(db) == resultCode) {
        std::string detail = sqlite3_errmsg(db);
        if (detail != text) text += ": " + detail;
    }
    return text;
}

}  // namespace engine
