#pragma once
// Preference store kept in an SQLite database file; every write is committed before the call returns.
#include <filesystem>
#include <memory>

#include "engine/platform/sqlite/SqliteConnection.h"
#include "engine/platform/sqlite/SqliteStatement.h"
#include "engine/storage/PreferenceStore.h"

namespace engine {

class SqliteCheckpointer;

// Use from one thread (the game thread); checkpoints run on a background thread of the store's own.
class SqlitePreferenceStore : public PreferenceStore {
  public:
    // Creates the parent folders. A file that is not a database, is damaged or comes from a newer game
    // is moved aside (never deleted) and a fresh one is started. When no file can be used at all, logs
    // an error and returns an in-memory store so the game still runs.
    static std::unique_ptr<PreferenceStore> Open(const std::filesystem::path& file);
    ~SqlitePreferenceStore() override;

    int GetInt(std::string_view key, int defaultValue = 0) override;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) override;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) override;
    void SetInt(std::string_view key, int value) override;
    void SetFloat(std::string_view key, float value) override;
    void SetString(std::string_view key, std::string_view value) override;
    bool HasKey(std::string_view key) override;
    void DeleteKey(std::string_view key) override;
    void DeleteAll() override;
    void Flush() override;
    ValueType TypeOf(std::string_view key) override;
    std::vector<std::string> Keys() override;

  private:
    struct Attempt;
    static Attempt TryOpen(const std::filesystem::path& file);
    static int OnCommit(void* self, sqlite3* db, const char* name, int logFrames);

    SqlitePreferenceStore(SqliteConnection connection, std::filesystem::path file);
    bool Prepared() const;
    // Runs the lookup; the statement stays on the row until the caller's SqliteStatement::Use ends.
    ValueType Find(std::string_view key);
    void Save(std::string_view key, ValueType type);  // with the value already bound to parameter 3
    void Run(SqliteStatement& statement, std::string_view action, std::string_view key);
    void ReportFailure(std::string_view action, std::string_view key, int resultCode);

    std::filesystem::path file;
    SqliteConnection connection;  // declared before the statements, so it closes after they are finalized
    SqliteStatement lookup;
    SqliteStatement save;
    SqliteStatement remove;
    SqliteStatement removeAll;
    SqliteStatement listKeys;
    std::unique_ptr<SqliteCheckpointer> checkpointer;  // declared last, so it stops first
};

}  // namespace engine
