// A writer process killed at random moments must never lose a write it had finished.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <thread>

#include "engine/platform/sqlite/SqlitePreferenceStore.h"
#include "engine/storage/MemoryPreferenceStore.h"
#include "tests/engine/storage/StoreTestSupport.h"

namespace engine {
namespace {

constexpr int TRIALS = 120;
constexpr int KEYS = 23;
constexpr std::uint32_t MAX_WRITES = 100000;  // the child stops by itself should the kill never come

// Operation number i of a trial: a mix of every write kind, with strings long enough to grow the file.
void Apply(PreferenceStore& store, int trial, std::uint32_t i) {
    const std::string key = "key" + std::to_string((i * 7 + static_cast<std::uint32_t>(trial)) % KEYS);
    const int value = trial * 1000 + static_cast<int>(i);
    switch ((i + static_cast<std::uint32_t>(trial)) % 8) {
        case 0:
        case 1:
        case 2:
            store.SetInt(key, value);
            break;
        case 3:
        case 4:
            store.SetFloat(key, static_cast<float>(value) + 0.25f);
            break;
        case 5:
        case 6:
            store.SetString(key, std::to_string(value) + std::string(i % 5 * 300, 's'));
            break;
        default:
            store.DeleteKey(key);
            break;
    }
}

// Child side: writes until killed, reporting each operation only after its call returned.
[[noreturn]] void RunWriter(const std::filesystem::path& file, int trial, int ackFd) {
    auto store = SqlitePreferenceStore::Open(file);
    if (!dynamic_cast<SqlitePreferenceStore*>(store.get())) _exit(3);
    for (std::uint32_t i = 0; i < MAX_WRITES; ++i) {
        Apply(*store, trial, i);
        if (write(ackFd, &i, sizeof i) != static_cast<ssize_t>(sizeof i)) _exit(4);
    }
    _exit(5);
}

// Reads one acknowledgement; false at end of stream.
bool ReadAck(int fd, std::uint32_t& ack) {
    auto* bytes = reinterpret_cast<char*>(&ack);
    std::size_t got = 0;
    while (got < sizeof ack) {
        ssize_t n = read(fd, bytes + got, sizeof ack - got);
        if (n <= 0) return false;
        got += static_cast<std::size_t>(n);
    }
    return true;
}

TEST(SqlitePreferenceStoreCrashTest, EveryAcknowledgedWriteSurvivesSigkill) {
    storetest::TempFolder folder;
    const std::filesystem::path file = folder.path / "prefs.db";
    MemoryPreferenceStore confirmed;  // the state found after the previous trial
    std::mt19937 random(20240611);
    int killedMidWrite = 0;

    for (int trial = 0; trial < TRIALS; ++trial) {
        SCOPED_TRACE("trial " + std::to_string(trial));
        // One trial in eight is killed while it may still be opening or recovering the file.
        const bool early = random() % 8 == 0;
        const std::uint32_t killAfter = early ? 0 : 1 + random() % 120;
        const auto extraDelay = std::chrono::microseconds(random() % (early ? 3000 : 300));

        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            RunWriter(file, trial, fds[1]);
        }
        close(fds[1]);
        std::uint32_t acknowledged = 0;
        std::uint32_t ack = 0;
        bool sequenceOk = true;
        while (acknowledged < killAfter && ReadAck(fds[0], ack)) sequenceOk &= ack == acknowledged++;
        std::this_thread::sleep_for(extraDelay);
        kill(child, SIGKILL);
        int status = 0;
        ASSERT_EQ(waitpid(child, &status, 0), child);
        while (ReadAck(fds[0], ack)) sequenceOk &= ack == acknowledged++;
        close(fds[0]);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL)
            << "writer ended by itself: " << status;
        ASSERT_TRUE(sequenceOk);

        // Every acknowledged write must be there; the one in flight may or may not be.
        MemoryPreferenceStore withoutInFlight = confirmed;
        for (std::uint32_t i = 0; i < acknowledged; ++i) Apply(withoutInFlight, trial, i);
        MemoryPreferenceStore withInFlight = withoutInFlight;
        Apply(withInFlight, trial, acknowledged);

        storetest::LogCapture log;
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_NE(dynamic_cast<SqlitePreferenceStore*>(store.get()), nullptr);
        ASSERT_EQ(log.Problems(), "") << "a killed writer must not make the file look damaged";
        const auto found = storetest::Snapshot(*store);
        if (found == storetest::Snapshot(withoutInFlight)) {
            confirmed = withoutInFlight;
        } else {
            ASSERT_EQ(found, storetest::Snapshot(withInFlight)) << acknowledged << " writes acknowledged";
            confirmed = withInFlight;
            ++killedMidWrite;
        }
    }
    // Not an assertion on timing, only a hint in the output that kills landed inside writes too.
    std::printf("%d of %d trials kept the write that was in flight\n", killedMidWrite, TRIALS);
}

}  // namespace
}  // namespace engine
