#pragma once
// Owns one SQLite connection and runs the small one-off statements around it.
#include <filesystem>
#include <string>

struct sqlite3;

namespace engine {

class SqliteConnection {
  public:
    SqliteConnection() = default;
    ~SqliteConnection();
    SqliteConnection(SqliteConnection&& other) noexcept;
    SqliteConnection& operator=(SqliteConnection&& other) noexcept;
    SqliteConnection(const SqliteConnection&) = delete;
    SqliteConnection& operator=(const SqliteConnection&) = delete;

    // Returns an SQLite result code; the connection is only usable on SQLITE_OK.
    int Open(const std::filesystem::path& file, bool create);
    void Close();

    sqlite3* Handle() const { return db; }
    explicit operator bool() const { return db != nullptr; }

    // Runs statements that return no rows.
    int Exec(const char* sql);
    // First column of the first row; SQLITE_DONE when there is no row.
    int QueryText(const char* sql, std::string& out);
    int QueryInt(const char* sql, int& out);

    // The connection's last error, or the generic text for a code when there is no connection.
    std::string Describe(int resultCode) const;

  private:
    sqlite3* db = nullptr;
};

}  // namespace engine
