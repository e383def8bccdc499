#pragma once
// Copies the write-ahead log into the database file on a thread of its own, so the game thread never waits on
// disk syncs.
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <memory>
#include <mutex>
#include <thread>

#include "engine/platform/sqlite/SqliteConnection.h"

namespace engine {

class SqliteCheckpointer {
  public:
    // Opens a second connection to an existing database; nullptr when that fails.
    static std::unique_ptr<SqliteCheckpointer> Start(const std::filesystem::path& file);
    ~SqliteCheckpointer();

    // Asks for a checkpoint that writers never wait for; returns at once.
    void Request();
    // Blocks until every committed write is in the synced database file; false when that failed.
    bool Flush();

    // Runs one checkpoint on the given connection. A complete one waits for other connections and
    // succeeds only when the whole log is in the synced database file.
    static bool Checkpoint(SqliteConnection& connection, bool complete);

  private:
    explicit SqliteCheckpointer(SqliteConnection connection);
    void Run();

    SqliteConnection connection;
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable flushed;
    bool requested = false;
    bool stopping = false;
    std::uint64_t flushesAsked = 0;
    std::uint64_t flushesDone = 0;
    bool lastFlushSucceeded = true;
    std::thread thread;  // last member: starts once everything above is set up
};

}  // namespace engine
