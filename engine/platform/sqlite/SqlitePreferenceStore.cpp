#include "engine/platform/sqlite/SqlitePreferenceStore.h"

#include <sqlite3.h>

#include <cctype>
#include <cerrno>
#include <limits>
#include <string>
#include <system_error>

#include "engine/core/Log.h"
#include "engine/platform/sqlite/SqliteCheckpointer.h"
#include "engine/platform/sqlite/SqliteConnection.h"
#include "engine/platform/sqlite/SqliteFileHeader.h"
#include "engine/platform/sqlite/SqliteFileRecovery.h"
#include "engine/platform/sqlite/SqliteStatement.h"

namespace engine {
namespace {
namespace fs = std::filesystem;
using Header = SqliteFileHeader;

constexpr int SCHEMA_VERSION = 1;
static_assert(SCHEMA_VERSION == static_cast<int>(Header::UNSTAMPED_VERSION));
// Long enough to ride out a checkpoint's brief locks, short enough not to freeze the game on a stuck file.
constexpr int BUSY_TIMEOUT_MS = 1000;
// Later attempts run on the game thread during play: a file still locked must not stall a frame.
constexpr int RETRY_BUSY_TIMEOUT_MS = 20;
// About half a megabyte of log with 4 KB pages: the background checkpointer copies it over.
constexpr int CHECKPOINT_FRAMES = 128;
// A burst of writes outruns the background thread; then the writer copies the log itself and has it start
// over from its beginning, so it never grows past about a megabyte.
constexpr int MAX_LOG_FRAMES = 256;
constexpr const char* WAL_SETTINGS =
    "PRAGMA synchronous=NORMAL; PRAGMA wal_autocheckpoint=0; PRAGMA journal_size_limit=1048576";
constexpr const char* CREATE_TABLE =
    "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT NULL, value) WITHOUT ROWID";

enum class Outcome {
    Ready,
    Unusable,     // not ours or damaged: move it aside and start fresh
    Unavailable,  // cannot be reached right now (locked, read-only, no space): leave it alone
};

Outcome Classify(int resultCode) {
    int primary = resultCode & 0xff;
    return primary == SQLITE_NOTADB || primary == SQLITE_CORRUPT ? Outcome::Unusable : Outcome::Unavailable;
}

// SQLite reports a write past the process's file size limit (EFBIG) as a plain write error; both it and a
// full disk are handled alike (the change waits in memory), and the message says which it may be.
std::string Explain(const SqliteConnection& connection, int resultCode) {
    std::string text = connection.Describe(resultCode);
    if (resultCode == SQLITE_FULL || resultCode == SQLITE_IOERR_WRITE) {
        const bool tooBig = connection && sqlite3_system_errno(connection.Handle()) == EFBIG;
        text += tooBig ? "; the file size limit is reached, treated as a full disk"
                       : "; the disk may be full or the file size limit reached";
    }
    return text;
}

std::string UriOf(const fs::path& file) {
    static constexpr char HEX[] = "0123456789ABCDEF";
    std::string uri = "file:";
    for (unsigned char c : fs::absolute(file).string()) {
        const bool plain = std::isalnum(c) || c == '/' || c == '.' || c == '-' || c == '_' || c == '~';
        if (plain) {
            uri += static_cast<char>(c);
        } else {
            uri += '%';
            uri += HEX[c >> 4];
            uri += HEX[c & 15];
        }
    }
    return uri + "?immutable=1";
}

bool LogIsEmpty(const fs::path& file) {
    fs::path log = file;
    log += "-wal";
    std::error_code ec;
    return !fs::exists(log, ec) || fs::file_size(log, ec) == 0;
}
}  // namespace

struct SqlitePreferenceStore::Verdict {
    Outcome outcome = Outcome::Unavailable;
    std::string reason;
};

// The open file: its connection, its statements and the thread that checkpoints it.
struct SqlitePreferenceStore::Link {
    explicit Link(SqliteConnection opened)
        : connection(std::move(opened)),
          lookup(connection.Handle(), "SELECT type, value FROM prefs WHERE key = ?1"),
          save(connection.Handle(), "INSERT OR REPLACE INTO prefs(key, type, value) VALUES (?1, ?2, ?3)"),
          remove(connection.Handle(), "DELETE FROM prefs WHERE key = ?1"),
          removeAll(connection.Handle(), "DELETE FROM prefs"),
          listKeys(connection.Handle(), "SELECT key FROM prefs ORDER BY key") {}

    bool Prepared() const {
        return lookup.Valid() && save.Valid() && remove.Valid() && removeAll.Valid() && listKeys.Valid();
    }

    SqliteConnection connection;  // declared before the statements, so it closes after they are finalized
    SqliteStatement lookup;
    SqliteStatement save;
    SqliteStatement remove;
    SqliteStatement removeAll;
    SqliteStatement listKeys;
    std::unique_ptr<SqliteCheckpointer> checkpointer;  // declared last, so it stops first
};

namespace {
// One look at the file: on Ready, the open connection.
struct Attempt {
    Outcome outcome = Outcome::Unavailable;
    std::string reason;
    SqliteConnection connection;
};

Attempt Failed(SqliteConnection& connection, int resultCode, std::string_view doing) {
    return {Classify(resultCode), std::string(doing) + ": " + Explain(connection, resultCode), {}};
}

// A new file gets its stamp, version and table in one transaction before it switches to the log, so the
// main file alone always says it is ours and a crash leaves no half-made store.
Attempt CreateSchema(SqliteConnection& connection) {
    int rc = connection.Exec("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) return Failed(connection, rc, "creating the table");
    const std::string create = "PRAGMA application_id = " + std::to_string(Header::APPLICATION_ID) +
                               "; PRAGMA user_version = " + std::to_string(SCHEMA_VERSION) + "; " +
                               CREATE_TABLE + "; COMMIT";
    rc = connection.Exec(create.c_str());
    if (rc != SQLITE_OK) {
        Attempt failed = Failed(connection, rc, "creating the table");
        connection.Exec("ROLLBACK");
        return failed;
    }
    return {Outcome::Ready, {}, {}};
}

Attempt CheckExisting(SqliteConnection& connection) {
    if (sqlite3_db_readonly(connection.Handle(), "main") == 1)
        return {Outcome::Unavailable, "the file is read-only", {}};
    int version = 0;
    int rc = connection.QueryInt("PRAGMA user_version", version);
    if (rc != SQLITE_OK) return Failed(connection, rc, "reading the schema version");
    if (version > SCHEMA_VERSION) {
        return {
            Outcome::Unusable,
            "schema version " + std::to_string(version) + " is newer than " + std::to_string(SCHEMA_VERSION),
            {}};
    }
    if (version != SCHEMA_VERSION)
        return {Outcome::Unusable, "unknown schema version " + std::to_string(version), {}};
    // The store is a few pages, so checking it whole at start is cheap and catches truncated files.
    std::string check;
    rc = connection.QueryText("PRAGMA quick_check(1)", check);
    if (rc != SQLITE_OK) return Failed(connection, rc, "checking the file");
    if (check != "ok") return {Outcome::Unusable, "integrity check: " + check, {}};
    SqliteStatement layout(connection.Handle(), "SELECT key, type, value FROM prefs LIMIT 0");
    if (!layout.Valid()) {
        return {Outcome::Unusable,
                "unexpected table layout: " + connection.Describe(sqlite3_errcode(connection.Handle())),
                {}};
    }
    return {Outcome::Ready, {}, {}};
}

// Checks the file before anything is changed; a file that fails is left exactly as it was found.
Attempt TryOpen(const fs::path& file, int busyTimeoutMs) {
    const Header header = Header::Read(file);
    if (header.kind == Header::Kind::Foreign) return {Outcome::Unusable, header.reason, {}};
    if (header.kind == Header::Kind::Unreadable) return {Outcome::Unavailable, header.reason, {}};
    const bool fresh = header.kind == Header::Kind::Missing;
    const std::vector<fs::path> companionsBefore = SqliteFileRecovery::Companions(file);

    SqliteConnection connection;
    Attempt attempt = [&]() -> Attempt {
        int rc = connection.Open(file, true);
        if (rc != SQLITE_OK) return Failed(connection, rc, "opening");
        sqlite3* db = connection.Handle();
        // Until the file has passed the checks, closing must leave it and its log exactly as found.
        sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, static_cast<int*>(nullptr));
        sqlite3_busy_timeout(db, busyTimeoutMs);
        Attempt checked = fresh ? CreateSchema(connection) : CheckExisting(connection);
        if (checked.outcome != Outcome::Ready) return checked;

        std::string mode;
        rc = connection.QueryText("PRAGMA journal_mode=WAL", mode);
        if (rc != SQLITE_OK) return Failed(connection, rc, "switching to the write-ahead log");
        const bool wal = mode == "wal";
        if (!wal)
            Log::Warning("Preference store " + file.string() +
                         ": no write-ahead log here, writes sync fully");
        // Autocheckpoints would run on this thread; the checkpointer does them instead.
        rc = connection.Exec(wal ? WAL_SETTINGS : "PRAGMA synchronous=FULL");
        if (rc != SQLITE_OK) return Failed(connection, rc, "configuring");
        if (header.applicationId != Header::APPLICATION_ID && !fresh) {
            const std::string stamp = "PRAGMA application_id = " + std::to_string(Header::APPLICATION_ID);
            rc = connection.Exec(stamp.c_str());
            if (rc != SQLITE_OK) return Failed(connection, rc, "stamping the file");
        }
        return {Outcome::Ready, {}, {}};
    }();
    if (attempt.outcome != Outcome::Ready) {
        connection.Close();
        SqliteFileRecovery::DropNewCompanions(file, companionsBefore);
        return attempt;
    }
    if (fresh) SqliteFileRecovery::SyncDirectory(file.parent_path());
    attempt.connection = std::move(connection);
    return attempt;
}
}  // namespace

std::unique_ptr<SqlitePreferenceStore> SqlitePreferenceStore::Open(const fs::path& file) {
    std::unique_ptr<SqlitePreferenceStore> store(new SqlitePreferenceStore(file));
    Verdict verdict = store->Connect(BUSY_TIMEOUT_MS);
    if (verdict.outcome == Outcome::Ready) return store;
    store->failing = true;
    std::error_code ec;
    const bool there = fs::exists(fs::symlink_status(file, ec));
    // What is there still counts: play goes on from it, and waiting changes are saved on top of it later.
    if (verdict.outcome == Outcome::Unavailable && there && !store->LoadSnapshot()) store->blind = true;
    Log::Error("Preference store " + file.string() + " cannot be written (" + verdict.reason + "); " +
               (store->blind ? "its saved state cannot be read either, so this session is kept in memory only"
                             : "changes are kept in memory and saved as soon as it works again"));
    return store;
}

SqlitePreferenceStore::SqlitePreferenceStore(fs::path file) : file(std::move(file)) {}

SqlitePreferenceStore::~SqlitePreferenceStore() {
    if (pending.Empty() || RetryNow()) return;
    Log::Error("Preference store " + file.string() + ": " + std::to_string(pending.Size()) +
               " change(s) could not be saved and are lost");
}

SqlitePreferenceStore::Verdict SqlitePreferenceStore::Connect(int busyTimeoutMs) {
    std::error_code ec;
    if (file.has_parent_path()) fs::create_directories(file.parent_path(), ec);
    if (ec) return {Outcome::Unavailable, "cannot create its folder: " + ec.message()};
    Attempt attempt = TryOpen(file, busyTimeoutMs);
    if (attempt.outcome == Outcome::Unusable) {
        if (SqliteFileRecovery::MoveAside(file, attempt.reason).empty())
            return {Outcome::Unusable, attempt.reason + "; moving it aside failed"};
        attempt = TryOpen(file, busyTimeoutMs);
    }
    if (attempt.outcome != Outcome::Ready) return {attempt.outcome, attempt.reason};

    sqlite3* db = attempt.connection.Handle();
    auto opened = std::make_unique<Link>(std::move(attempt.connection));
    if (!opened->Prepared()) {
        return {Outcome::Unavailable,
                "unexpected table layout: " + opened->connection.Describe(sqlite3_errcode(db))};
    }
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 0, static_cast<int*>(nullptr));
    sqlite3_busy_timeout(db, BUSY_TIMEOUT_MS);
    std::string mode;
    if (opened->connection.QueryText("PRAGMA journal_mode", mode) == SQLITE_OK && mode == "wal") {
        opened->checkpointer = SqliteCheckpointer::Start(file);
        sqlite3_wal_hook(db, &SqlitePreferenceStore::OnCommit, opened.get());
    }
    link = std::move(opened);
    return {Outcome::Ready, {}};
}

// Reads the file without locking or changing it; only trusted when no log holds newer pages.
bool SqlitePreferenceStore::LoadSnapshot() {
    if (Header::Read(file).kind != Header::Kind::Ours || !LogIsEmpty(file)) return false;
    sqlite3* db = nullptr;
    const int flags = SQLITE_OPEN_READONLY | SQLITE_OPEN_URI | SQLITE_OPEN_NOMUTEX;
    int rc = sqlite3_open_v2(UriOf(file).c_str(), &db, flags, nullptr);
    bool read = rc == SQLITE_OK;
    if (read) {
        SqliteStatement rows(db, "SELECT key, type, value FROM prefs");
        read = rows.Valid();
        while (read && (rc = rows.Step()) == SQLITE_ROW) {
            const std::string key = rows.ColumnText(0);
            switch (static_cast<ValueType>(rows.ColumnInt(1))) {
                case ValueType::Int:
                    snapshot.SetInt(key, rows.ColumnInt(2));
                    break;
                case ValueType::Float:
                    snapshot.SetFloat(key, rows.ColumnIsNull(2) ? std::numeric_limits<float>::quiet_NaN()
                                                                : static_cast<float>(rows.ColumnDouble(2)));
                    break;
                case ValueType::String:
                    snapshot.SetString(key, rows.ColumnText(2));
                    break;
                default:
                    break;
            }
        }
        read = read && rc == SQLITE_DONE;
    }
    sqlite3_close_v2(db);
    if (!read) snapshot.DeleteAll();
    return read;
}

int SqlitePreferenceStore::OnCommit(void* context, sqlite3*, const char*, int logFrames) {
    auto* opened = static_cast<Link*>(context);
    if (logFrames >= MAX_LOG_FRAMES || !opened->checkpointer) {
        // Waits for a complete checkpoint (the background one may hold the lock), so the next write
        // starts the log over from its beginning.
        if (opened->checkpointer) {
            opened->checkpointer->Flush();
        } else {
            SqliteCheckpointer::Checkpoint(opened->connection, logFrames >= MAX_LOG_FRAMES);
        }
    } else if (logFrames >= CHECKPOINT_FRAMES) {
        opened->checkpointer->Request();
    }
    return SQLITE_OK;
}

PreferenceStore::ValueType SqlitePreferenceStore::Find(std::string_view key) {
    link->lookup.Bind(1, key);
    int rc = link->lookup.Step();
    if (rc == SQLITE_ROW) {
        int type = link->lookup.ColumnInt(0);
        bool known = type >= static_cast<int>(ValueType::Int) && type <= static_cast<int>(ValueType::String);
        return known ? static_cast<ValueType>(type) : ValueType::None;
    }
    if (rc != SQLITE_DONE) ReportFailure("read", key, rc);
    return ValueType::None;
}

bool SqlitePreferenceStore::Decided(std::string_view key) const {
    return pending.ClearsAll() || pending.Find(key);
}

template <typename T>
T SqlitePreferenceStore::Waiting(std::string_view key, T defaultValue) const {
    const Value* waiting = pending.Find(key);
    const T* value = waiting ? std::get_if<T>(waiting) : nullptr;
    return value ? *value : defaultValue;
}

int SqlitePreferenceStore::GetInt(std::string_view key, int defaultValue) {
    if (Decided(key)) return Waiting<int>(key, defaultValue);
    if (!link) return snapshot.GetInt(key, defaultValue);
    SqliteStatement::Use use(link->lookup);
    return Find(key) == ValueType::Int ? link->lookup.ColumnInt(1) : defaultValue;
}

float SqlitePreferenceStore::GetFloat(std::string_view key, float defaultValue) {
    if (Decided(key)) return Waiting<float>(key, defaultValue);
    if (!link) return snapshot.GetFloat(key, defaultValue);
    SqliteStatement::Use use(link->lookup);
    if (Find(key) != ValueType::Float) return defaultValue;
    // SQLite stores NaN as NULL.
    if (link->lookup.ColumnIsNull(1)) return std::numeric_limits<float>::quiet_NaN();
    return static_cast<float>(link->lookup.ColumnDouble(1));
}

std::string SqlitePreferenceStore::GetString(std::string_view key, std::string_view defaultValue) {
    if (Decided(key)) return Waiting<std::string>(key, std::string(defaultValue));
    if (!link) return snapshot.GetString(key, defaultValue);
    SqliteStatement::Use use(link->lookup);
    return Find(key) == ValueType::String ? link->lookup.ColumnText(1) : std::string(defaultValue);
}

void SqlitePreferenceStore::SetInt(std::string_view key, int value) {
    Write(key, value);
}

void SqlitePreferenceStore::SetFloat(std::string_view key, float value) {
    Write(key, value);
}

void SqlitePreferenceStore::SetString(std::string_view key, std::string_view value) {
    Write(key, std::string(value));
}

void SqlitePreferenceStore::DeleteKey(std::string_view key) {
    Write(key, std::monostate{});
}

bool SqlitePreferenceStore::HasKey(std::string_view key) {
    return TypeOf(key) != ValueType::None;
}

void SqlitePreferenceStore::DeleteAll() {
    if (link && pending.Empty()) {
        SqliteStatement::Use use(link->removeAll);
        const int rc = link->removeAll.Step();
        if (rc == SQLITE_DONE) return;
        ReportFailure("delete all keys", {}, rc);
    }
    pending.DeleteAll();
    MaybeRetry();
}

// Waiting changes go first, so a change never overtakes an older one on its way to the file.
void SqlitePreferenceStore::Write(std::string_view key, Value value) {
    if (link && pending.Empty() && Save(key, value)) return;
    pending.Set(key, std::move(value));
    MaybeRetry();
}

bool SqlitePreferenceStore::Save(std::string_view key, const Value& value) {
    const bool removing = std::holds_alternative<std::monostate>(value);
    SqliteStatement& statement = removing ? link->remove : link->save;
    SqliteStatement::Use use(statement);
    statement.Bind(1, key);
    if (const int* number = std::get_if<int>(&value)) statement.Bind(3, *number);
    if (const float* real = std::get_if<float>(&value)) statement.Bind(3, static_cast<double>(*real));
    if (const std::string* text = std::get_if<std::string>(&value))
        statement.Bind(3, std::string_view(*text));
    if (!removing) statement.Bind(2, static_cast<int>(PendingWrites::TypeOf(value)));
    const int rc = statement.Step();
    if (rc == SQLITE_DONE) return true;
    ReportFailure(removing ? "delete" : "save", key, rc);
    return false;
}

// All waiting changes in one transaction: the file never holds half of them.
bool SqlitePreferenceStore::SavePending() {
    if (pending.Empty()) return true;
    SqliteConnection& connection = link->connection;
    int rc = connection.Exec("BEGIN IMMEDIATE");
    if (rc != SQLITE_OK) {
        ReportFailure("save waiting changes", {}, rc);
        return false;
    }
    bool saved = true;
    if (pending.ClearsAll()) {
        SqliteStatement::Use use(link->removeAll);
        rc = link->removeAll.Step();
        saved = rc == SQLITE_DONE;
        if (!saved) ReportFailure("delete all keys", {}, rc);
    }
    for (const auto& [key, value] : pending.Entries()) saved = saved && Save(key, value);
    if (saved && (rc = connection.Exec("COMMIT")) != SQLITE_OK) {
        ReportFailure("save waiting changes", {}, rc);
        saved = false;
    }
    if (!saved) {
        connection.Exec("ROLLBACK");
        return false;
    }
    pending.Clear();
    return true;
}

bool SqlitePreferenceStore::RetryNow() {
    if (blind) return false;
    if (!link) {
        Verdict verdict = Connect(RETRY_BUSY_TIMEOUT_MS);
        if (verdict.outcome != Outcome::Ready) return false;
        snapshot.DeleteAll();
    }
    if (!SavePending()) return false;
    if (failing) {
        failing = false;
        Log::Info("Preference store " + file.string() + " works again; every change is saved");
    }
    return true;
}

void SqlitePreferenceStore::MaybeRetry() {
    failing = true;
    const auto now = std::chrono::steady_clock::now();
    if (now < nextRetry) return;
    nextRetry = now + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                          std::chrono::duration<double>(RETRY_SECONDS));
    RetryNow();
}

bool SqlitePreferenceStore::SavingFails() {
    return blind || !link || !pending.Empty();
}

void SqlitePreferenceStore::Flush() {
    if (!pending.Empty() && !RetryNow()) return;
    if (!link) return;
    if (link->checkpointer) {
        link->checkpointer->Flush();
    } else {
        SqliteCheckpointer::Checkpoint(link->connection, true);
    }
}

PreferenceStore::ValueType SqlitePreferenceStore::TypeOf(std::string_view key) {
    if (const Value* waiting = pending.Find(key)) return PendingWrites::TypeOf(*waiting);
    if (pending.ClearsAll()) return ValueType::None;
    if (!link) return snapshot.TypeOf(key);
    SqliteStatement::Use use(link->lookup);
    return Find(key);
}

std::vector<std::string> SqlitePreferenceStore::Keys() {
    if (!link) return pending.Apply(snapshot.Keys());
    std::vector<std::string> keys;
    if (!pending.ClearsAll()) {
        SqliteStatement::Use use(link->listKeys);
        int rc = SQLITE_ROW;
        while ((rc = link->listKeys.Step()) == SQLITE_ROW) keys.push_back(link->listKeys.ColumnText(0));
        if (rc != SQLITE_DONE) ReportFailure("list keys", {}, rc);
    }
    return pending.Apply(std::move(keys));
}

void SqlitePreferenceStore::ReportFailure(std::string_view action, std::string_view key, int resultCode) {
    // Once per kind of failure: a broken disk would otherwise flood the log every frame.
    std::string onceKey = "prefs.sqlite." + std::string(action) + "." + std::to_string(resultCode);
    std::string subject = key.empty() ? std::string() : " \"" + std::string(key) + "\"";
    Log::Once(onceKey, LogLevel::Error,
              "Preference store " + file.string() + ": could not " + std::string(action) + subject + " (" +
                  Explain(link->connection, resultCode) + "); keeping changes in memory and trying again");
}

}  // namespace engine
