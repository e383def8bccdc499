/*
 * Runs write-ahead log checkpoints on a worker thread with its own connection. Callers leave a
 * request flag or a flush ticket under the mutex and wake the worker, which checkpoints with the
 * mutex released and then publishes the result. Requests made during a pass merge into one later
 * pass, while Flush waits for a pass that began after its ticket was drawn.
 */
#include "engine/platform/sqlite/SqliteCheckpointer.h"

#include <sqlite3.h>

#include "engine/core/Log.h"

namespace engine {
namespace {
// A complete checkpoint may have to wait for the game thread's current statement to finish.
constexpr int BUSY_TIMEOUT_MS = 2000;
}  // namespace

std::unique_ptr<SqliteCheckpointer> SqliteCheckpointer::Start(const std::filesystem::path& file) {
    SqliteConnection connection;
    int rc = connection.Open(file, false);
    int version = 0;
    if (rc == SQLITE_OK) {
        sqlite3_busy_timeout(connection.Handle(), BUSY_TIMEOUT_MS);
        // A connection only finds the log on its first read; until then its checkpoints silently do nothing.
        rc = connection.QueryInt("PRAGMA user_version", version);
    }
    if (rc != SQLITE_OK) {
        Log::Warning("Preference store " + file.string() + ": no background checkpoint connection (" +
                     connection.Describe(rc) + ")");
        return nullptr;
    }
    return std::unique_ptr<SqliteCheckpointer>(new SqliteCheckpointer(std::move(connection)));
}

SqliteCheckpointer::SqliteCheckpointer(SqliteConnection connection)
    : connection(std::move(connection)), thread([this] { Run(); }) {}

SqliteCheckpointer::~SqliteCheckpointer() {
    {
        std::lock_guard lock(mutex);
        // Set under the mutex, so the worker cannot miss it between testing its condition and
        // going to sleep.
        stopping = true;
    }
    wake.notify_one();
    thread.join();
}

void SqliteCheckpointer::Request() {
    {
        std::lock_guard lock(mutex);
        requested = true;
    }
    wake.notify_one();
}

bool SqliteCheckpointer::Flush() {
    std::unique_lock lock(mutex);
    std::uint64_t ticket = ++flushesAsked;
    wake.notify_one();
    flushed.wait(lock, [&] { return flushesDone >= ticket; });
    return lastFlushSucceeded;
}

void SqliteCheckpointer::Run() {
    std::unique_lock lock(mutex);
    while (true) {
        wake.wait(lock, [&] { return stopping || requested || flushesAsked > flushesDone; });
        // Stopping wins over waiting work: a request still pending at destruction is dropped.
        if (stopping) return;
        // Noted before the mutex is released, since writes committed during the checkpoint may
        // miss it. If ticket 4 is drawn while 3 is being served, flushesDone becomes 3 and the
        // loop runs once more for 4.
        std::uint64_t served = flushesAsked;
        bool complete = served > flushesDone;
        // Cleared before the checkpoint, so a request that arrives during it causes another pass.
        requested = false;
        lock.unlock();
        bool succeeded = Checkpoint(connection, complete);
        lock.lock();
        if (complete) {
            flushesDone = served;
            lastFlushSucceeded = succeeded;
            flushed.notify_all();
        }
    }
}

bool SqliteCheckpointer::Checkpoint(SqliteConnection& connection, bool complete) {
    int logFrames = 0;
    int copiedFrames = 0;
    int mode = complete ? SQLITE_CHECKPOINT_FULL : SQLITE_CHECKPOINT_PASSIVE;
    int rc = sqlite3_wal_checkpoint_v2(connection.Handle(), nullptr, mode, &logFrames, &copiedFrames);
    if (rc != SQLITE_OK) {
        // Passive ones are retried on the next request; only say something when a flush fails.
        if (complete) Log::Error("Preference store: flush failed (" + connection.Describe(rc) + ")");
        return false;
    }
    // The result code alone is not taken as proof that the whole log was copied: 40 frames with 32
    // copied leaves 8 and counts as a failure.
    if (complete && copiedFrames < logFrames) {
        Log::Error("Preference store: flush left " + std::to_string(logFrames - copiedFrames) +
                   " log frames unsynced (another process holds the file)");
        return false;
    }
    return true;
}

}  // namespace engine
