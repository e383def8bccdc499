#include "engine/platform/sqlite/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <limits>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/sqlite/SqliteCheckpointer.h"
#include "engine/platform/sqlite/SqliteFileRecovery.h"
#include "engine/storage/MemoryPreferenceStore.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

constexpr int SCHEMA_VERSION = 1;
// Long enough to ride out a checkpoint's brief locks, short enough not to freeze the game on a stuck file.
constexpr int BUSY_TIMEOUT_MS = 1000;
// About half a megabyte of log with 4 KB pages; the table itself stays a few pages.
constexpr int CHECKPOINT_FRAMES = 128;
// A long burst of writes outruns the checkpointer and grows the log; it is cut back once the burst is over.
constexpr const char* WAL_SETTINGS =
    "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0; PRAGMA journal_size_limit=1048576";

enum class Outcome {
    Ready,
    Unusable,     // not ours or damaged: move it aside and start fresh
    Unavailable,  // cannot be reached right now (locked, read-only, no space): leave it alone
};

struct Verdict {
    Outcome outcome = Outcome::Unavailable;
    std::string reason;
};

Outcome Classify(int resultCode) {
    int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::Unusable : Outcome::Unavailable;
}

Verdict Failed(const SqliteConnection& connection, int resultCode, std::string_view doing) {
    return {Classify(resultCode), std::string(doing) + ": " + connection.Describe(resultCode)};
}

// Creates the table in one transaction with the version stamp, so a crash leaves no half-made store.
Verdict CreateSchema(SqliteConnection& connection) {
    int rc = connection.Exec("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return Failed(connection, rc, "creating the table");
    int objects = 0;
    rc = connection.QueryInt("SELECT count(*) FROM sqlite_schema", objects);
    if (rc == SQLITE_OK && objects > 0) {
        connection.Exec("ROLLBACK");
        return {Outcome::Unusable, "holds tables of another program and no schema version"};
    }
    const std::string create =
        "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID;"
        "PRAGMA user_version = " +
        std::to_string(SCHEMA_VERSION) + "; COMMIT";
    if (rc == SQLITE_OK) rc = connection.Exec(create.c_str());
    if (rc != SQLITE_OK) {
        Verdict failed = Failed(connection, rc, "creating the table");
        connection.Exec("ROLLBACK");
        return failed;
    }
    return {Outcome::Ready, {}};
}
}  // namespace

struct SqlitePreferenceStore::Attempt {
    Verdict verdict;
    std::unique_ptr<SqlitePreferenceStore> store;
};

std::unique_ptr<PreferenceStore> SqlitePreferenceStore::Open(const fs::path& file) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    Attempt attempt =
        ec ? Attempt{{Outcome::Unavailable, "cannot create its folder: " + ec.message()}, nullptr}
           : TryOpen(file);
    Verdict& verdict = attempt.verdict;
    if (verdict.outcome == Outcome::Unusable) {
        if (SqliteFileRecovery::MoveAside(file, verdict.reason).empty()) {
            verdict.reason += "; moving it aside failed";
        } else {
            attempt = TryOpen(file);
        }
    }
    if (verdict.outcome == Outcome::Ready) return std::move(attempt.store);
    Log::Error("Preference store " + file.string() + " cannot be used (" + verdict.reason +
               "); saved state is kept in memory only and will be lost");
    return std::make_unique<MemoryPreferenceStore>();
}

SqlitePreferenceStore::Attempt SqlitePreferenceStore::TryOpen(const fs::path& file) {
    std::error_code ec;
    const bool existed = fs::exists(file, ec);
    SqliteConnection connection;
    int rc = connection.Open(file, true);
    if (rc != SQLITE_OK) return {Failed(connection, rc, "opening"), nullptr};
    sqlite3* db = connection.Handle();
    // Until the file has passed the checks, closing must leave it and its log exactly as found.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    if (sqlite3_db_readonly(db, "main") == 1) {
        return {{Outcome::Unavailable, "the file is read-only"}, nullptr};
    }

    int version = 0;
    rc = connection.QueryInt("PRAGMA user_version", version);
    if (rc != SQLITE_OK) return {Failed(connection, rc, "reading the schema version"), nullptr};
    if (version > SCHEMA_VERSION) {
        return {{Outcome::Unusable, "schema version " + std::to_string(version) + " is newer than " +
                                        std::to_string(SCHEMA_VERSION)},
                nullptr};
    }
    if (version != 0 && version != SCHEMA_VERSION) {
        return {{Outcome::Unusable, "unknown schema version " + std::to_string(version)}, nullptr};
    }
    // SQLite reads a file shorter than its header as an empty database and would write over it.
    int pages = 0;
    rc = connection.QueryInt("PRAGMA page_count", pages);
    if (rc != SQLITE_OK) return {Failed(connection, rc, "reading the size"), nullptr};
    const auto bytes = existed ? fs::file_size(file, ec) : 0;
    if (pages == 0 && bytes > 0 && !ec) {
        return {{Outcome::Unusable, "too short to be a database: " + std::to_string(bytes) + " bytes"},
                nullptr};
    }
    // The store is a few pages, so checking it whole at start is cheap and catches truncated files.
    std::string check;
    rc = connection.QueryText("PRAGMA quick_check(1)", check);
    if (rc != SQLITE_OK) return {Failed(connection, rc, "checking the file"), nullptr};
    if (check != "ok") return {{Outcome::Unusable, "integrity check: " + check}, nullptr};

    std::string mode;
    rc = connection.QueryText("PRAGMA journal_mode=WAL", mode);
    if (rc != SQLITE_OK) return {Failed(connection, rc, "switching to the write-ahead log"), nullptr};
    const bool wal = mode == "wal";
    if (!wal) {
        Log::Warning("Preference store " + file.string() + ": no write-ahead log here, writes sync fully");
    }
    // Autocheckpoints would run on this thread; the checkpointer does them instead.
    rc = connection.Exec(wal ? WAL_SETTINGS : "PRAGMA synchronous=FULL");
    if (rc != SQLITE_OK) return {Failed(connection, rc, "configuring"), nullptr};
    if (version == 0) {
        Verdict created = CreateSchema(connection);
        if (created.outcome != Outcome::Ready) return {created, nullptr};
    }

    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(std::move(connection), file));
    if (!store->Prepared()) {
        int code = sqlite3_errcode(db);
        return {{Outcome::Unusable, "unexpected table layout: " + store->connection.Describe(code)}, nullptr};
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
    if (!existed) SqliteFileRecovery::SyncDirectory(file.parent_path());
    if (wal) {
        store->checkpointer = SqliteCheckpointer::Start(file);
        sqlite3_wal_hook(db, &SqlitePreferenceStore::OnCommit, store.get());
    }
    return {{Outcome::Ready, {}}, std::move(store)};
}

SqlitePreferenceStore::SqlitePreferenceStore(SqliteConnection connection, fs::path file)
    : file(std::move(file)),
      connection(std::move(connection)),
      lookup(this->connection.Handle(), "SELECT type, value FROM prefs WHERE key = ?1"),
      save(this->connection.Handle(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, ?2, ?3)"),
      remove(this->connection.Handle(), "DELETE FROM prefs WHERE key = ?1"),
      removeAll(this->connection.Handle(), "DELETE FROM prefs"),
      listKeys(this->connection.Handle(), "SELECT key FROM prefs ORDER BY key") {}

// Stops the checkpointer first; closing the last connection then moves the log into the synced file.
SqlitePreferenceStore::~SqlitePreferenceStore() = default;

bool SqlitePreferenceStore::Prepared() const {
    return lookup.Valid() && save.Valid() && remove.Valid() && removeAll.Valid() && listKeys.Valid();
}

int SqlitePreferenceStore::OnCommit(void* self, sqlite3*, const char*, int logFrames) {
    auto* store = static_cast<SqlitePreferenceStore*>(self);
    if (logFrames >= CHECKPOINT_FRAMES) {
        if (store->checkpointer) {
            store->checkpointer->Request();
        } else {
            SqliteCheckpointer::Checkpoint(store->connection, false);
        }
    }
    return SQLITE_OK;
}

PreferenceStore::ValueType SqlitePreferenceStore::Find(std::string_view key) {
    lookup.Bind(1, key);
    int rc = lookup.Step();
    if (rc == SQLITE_ROW) {
        int type = lookup.ColumnInt(0);
        bool known = type >= static_cast<int>(ValueType::Int) && type <= static_cast<int>(ValueType::String);
        return known ? static_cast<ValueType>(type) : ValueType::None;
    }
    if (rc != SQLITE_DONE) ReportFailure("read", key, rc);
    return ValueType::None;
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) {
    SqliteStatement::Use use(lookup);
    return Find(key) == ValueType::Int ? lookup.ColumnInt(1) : defaultValue;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    SqliteStatement::Use use(lookup);
    if (Find(key) != ValueType::Float) return defaultValue;
    // SQLite stores NaN as NULL.
    if (lookup.ColumnIsNull(1)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(lookup.ColumnDouble(1));
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    SqliteStatement::Use use(lookup);
    return Find(key) == ValueType::String ? lookup.ColumnText(1) : std::string(defaultValue);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    SqliteStatement::Use use(save);
    save.Bind(3, value);
    Save(key, ValueType::Int);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    SqliteStatement::Use use(save);
    save.Bind(3, static_cast<double>(value));
    Save(key, ValueType::Float);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    SqliteStatement::Use use(save);
    save.Bind(3, value);
    Save(key, ValueType::String);
}

void SqlitePreferenceStore::Save(std::string_view key, ValueType type) {
    save.Bind(1, key).Bind(2, static_cast<int>(type));
    Run(save, "save", key);
}

bool SqlitePreferenceStore::HasKey(std::string_view key) {
    return TypeOf(key) != ValueType::None;
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    SqliteStatement::Use use(remove);
    remove.Bind(1, key);
    Run(remove, "delete", key);
}

void SqlitePreferenceStore::DeleteAll() {
    SqliteStatement::Use use(removeAll);
    Run(removeAll, "delete all keys", {});
}

void SqlitePreferenceStore::Flush() {
    if (checkpointer) {
        checkpointer->Flush();
    } else {
        SqliteCheckpointer::Checkpoint(connection, true);
    }
}

PreferenceStore::ValueType SqlitePreferenceStore::TypeOf(std::string_view key) {
    SqliteStatement::Use use(lookup);
    return Find(key);
}

std::vector<std::string> SqlitePreferenceStore::Keys() {
    SqliteStatement::Use use(listKeys);
    std::vector<std::string> keys;
    int rc = SQLITE_ROW;
    while ((rc = listKeys.Step()) == SQLITE_ROW) keys.push_back(listKeys.ColumnText(0));
    if (rc != SQLITE_DONE) ReportFailure("list keys", {}, rc);
    return keys;
}

void SqlitePreferenceStore::Run(SqliteStatement& statement, std::string_view action, std::string_view key) {
    int rc = statement.Step();
    if (rc != SQLITE_DONE) ReportFailure(action, key, rc);
}

void SqlitePreferenceStore::ReportFailure(std::string_view action, std::string_view key, int resultCode) {
    // Once per kind of failure: a broken disk would otherwise flood the log every frame.
    std::string onceKey = "prefs.sqlite." + std::string(action) + "." + std::to_string(resultCode);
    std::string subject = key.empty() ? std::string() : " \"" + std::string(key) + "\"";
    Log::Once(onceKey, LogLevel::Error,
              "Preference store " + file.string() + ": could not " + std::string(action) + subject + " (" +
                  connection.Describe(resultCode) + ")");
}

}  // namespace engine
