#pragma once
// One prepared SQLite statement with parameters bound, never pasted into the SQL text.
#include <string>
#include <string_view>

struct sqlite3;
struct sqlite3_stmt;

namespace engine {

class SqliteStatement {
  public:
    // Resets the statement when it goes out of scope, so no read transaction is left open.
    class Use {
      public:
        explicit Use(SqliteStatement& statement) : statement(statement) {}
        ~Use() { statement.Reset(); }
        Use(const Use&) = delete;
        Use& operator=(const Use&) = delete;

      private:
        SqliteStatement& statement;
    };

    SqliteStatement() = default;
    // Check Valid(); on failure the connection holds the error.
    SqliteStatement(sqlite3* db, std::string_view sql);
    ~SqliteStatement();
    SqliteStatement(SqliteStatement&& other) noexcept;
    SqliteStatement& operator=(SqliteStatement&& other) noexcept;
    SqliteStatement(const SqliteStatement&) = delete;
    SqliteStatement& operator=(const SqliteStatement&) = delete;

    bool Valid() const { return statement != nullptr; }

    // Text must stay alive until the statement is reset.
    SqliteStatement& Bind(int index, std::string_view text);
    SqliteStatement& Bind(int index, int value);
    SqliteStatement& Bind(int index, double value);

    int Step();    // SQLITE_ROW, SQLITE_DONE or an error code
    void Reset();  // also clears the bindings

    bool ColumnIsNull(int column) const;
    int ColumnInt(int column) const;
    double ColumnDouble(int column) const;
    std::string ColumnText(int column) const;

  private:
    sqlite3_stmt* statement = nullptr;
};

}  // namespace engine
