#pragma once
// Preference store kept in an SQLite database file; every write is committed before the call returns.
#include <chrono>
#include <filesystem>
#include <memory>

#include "engine/storage/MemoryPreferenceStore.h"
#include "engine/storage/PendingWrites.h"
#include "engine/storage/PreferenceStore.h"

struct sqlite3;

namespace engine {

// Use from one thread (the game thread); checkpoints run on a background thread of the store's own.
// When the file cannot be written (locked, read-only, disk full), changes are kept in memory, read back
// from there, and saved in one transaction as soon as a later attempt succeeds.
class SqlitePreferenceStore : public PreferenceStore {
  public:
    // Creates the parent folders. A file that is not ours, is damaged or comes from a newer game is moved
    // aside untouched (never deleted) and a fresh one is started. Never fails: when no file can be used
    // yet, the store starts from what it could read and keeps trying.
    static std::unique_ptr<SqlitePreferenceStore> Open(const std::filesystem::path& file);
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
    bool SavingFails() override;

    // One attempt now to open the file (when not open) and save every waiting change; true when nothing
    // waits any more. Writes also retry by themselves, at most every RETRY_SECONDS.
    bool RetryNow();
    static constexpr double RETRY_SECONDS = 2.0;

  private:
    struct Link;
    struct Verdict;
    using Value = PendingWrites::Value;

    explicit SqlitePreferenceStore(std::filesystem::path file);
    Verdict Connect(int busyTimeoutMs);
    bool LoadSnapshot();
    static int OnCommit(void* link, sqlite3* db, const char* name, int logFrames);

    // Runs the lookup; the statement stays on the row until the caller's SqliteStatement::Use ends.
    ValueType Find(std::string_view key);
    // True when waiting changes alone answer a read of the key (it was written, deleted or all cleared).
    bool Decided(std::string_view key) const;
    template <typename T>
    T Waiting(std::string_view key, T defaultValue) const;
    void Write(std::string_view key, Value value);
    bool Save(std::string_view key, const Value& value);  // on the open file; false when it failed
    bool SavePending();
    void MaybeRetry();
    void ReportFailure(std::string_view action, std::string_view key, int resultCode);

    std::filesystem::path file;
    std::unique_ptr<Link> link;  // absent while the file cannot be opened
    PendingWrites pending;
    MemoryPreferenceStore snapshot;  // what the file held, while it is not open
    bool blind = false;              // the file's content is unknown: never write over it
    bool failing = false;            // a failure was reported and no success since
    std::chrono::steady_clock::time_point nextRetry{};
};

}  // namespace engine
