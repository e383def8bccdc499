// The SQLite store's file handling: folders, fallback, flushing and moving damaged files aside.
#include "engine/platform/sqlite/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "engine/storage/MemoryPreferenceStore.h"
#include "tests/engine/storage/StoreTestSupport.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

bool IsSqlite(const std::unique_ptr<PreferenceStore>& store) {
    return dynamic_cast<SqlitePreferenceStore*>(store.get()) != nullptr;
}

fs::path WithSuffix(const fs::path& file, const std::string& suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// The moved-aside database files next to file (not their -wal/-shm companions), oldest name first.
std::vector<fs::path> AsideFiles(const fs::path& file) {
    std::vector<fs::path> found;
    const std::string prefix = file.filename().string() + ".corrupt-";
    for (const auto& entry : fs::directory_iterator(file.parent_path())) {
        std::string name = entry.path().filename().string();
        bool companion = name.ends_with("-wal") || name.ends_with("-shm");
        if (name.starts_with(prefix) && !companion) found.push_back(entry.path());
    }
    std::sort(found.begin(), found.end());
    return found;
}

// A real store with enough rows to span many pages, closed so everything is in the main file.
void MakeFullStore(const fs::path& file) {
    auto store = SqlitePreferenceStore::Open(file);
    ASSERT_TRUE(IsSqlite(store));
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
}

// SQLite keeps the schema version as a big-endian 32-bit number at byte 60 of the file.
void PatchSchemaVersion(const fs::path& file, std::uint32_t version) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(60);
    const char bytes[4] = {static_cast<char>(version >> 24), static_cast<char>(version >> 16),
                           static_cast<char>(version >> 8), static_cast<char>(version)};
    out.write(bytes, sizeof bytes);
}

std::string RandomBytes(std::size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

class SqlitePreferenceStoreTest : public testing::Test {
  protected:
    fs::path File() const { return folder.path / "prefs.db"; }

    storetest::LogCapture log;
    storetest::TempFolder folder;
};

TEST_F(SqlitePreferenceStoreTest, CreatesMissingFolders) {
    const fs::path file = folder.path / "data" / "lumi" / "prefs.db";
    {
        auto store = SqlitePreferenceStore::Open(file);
        ASSERT_TRUE(IsSqlite(store));
        store->SetInt("Coins", 100);
    }
    auto store = SqlitePreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("Coins"), 100);
    EXPECT_EQ(log.Problems(), "");
}

TEST_F(SqlitePreferenceStoreTest, FallsBackToMemoryWhenNoFileCanBeMade) {
    const fs::path blocker = folder.path / "blocker";
    storetest::WriteFile(blocker, "a file where the folder should be");
    const fs::path file = blocker / "prefs.db";

    auto store = SqlitePreferenceStore::Open(file);

    ASSERT_NE(dynamic_cast<MemoryPreferenceStore*>(store.get()), nullptr);
    store->SetInt("Coins", 5);
    EXPECT_EQ(store->GetInt("Coins"), 5);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.Problems().find(file.string()), std::string::npos) << log.Problems();
    EXPECT_EQ(storetest::ReadFile(blocker), "a file where the folder should be");
}

// A second copy of the game holding the file must not make it look damaged: it is left alone.
TEST_F(SqlitePreferenceStoreTest, AFileHeldByAnotherProcessIsLeftAlone) {
    SqlitePreferenceStore::Open(File())->SetInt("Coins", 70);
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        close(ready[0]);
        auto store = SqlitePreferenceStore::Open(File());
        const char opened = IsSqlite(store) ? 1 : 0;
        if (write(ready[1], &opened, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char opened = 0;
    const bool holderReported = read(ready[0], &opened, 1) == 1;
    close(ready[0]);

    auto store = holderReported ? SqlitePreferenceStore::Open(File()) : nullptr;
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    ASSERT_EQ(opened, 1);
    EXPECT_NE(dynamic_cast<MemoryPreferenceStore*>(store.get()), nullptr);
    EXPECT_TRUE(AsideFiles(File()).empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
    EXPECT_NE(log.Problems().find("locked"), std::string::npos) << log.Problems();
    store = SqlitePreferenceStore::Open(File());
    ASSERT_TRUE(IsSqlite(store));
    EXPECT_EQ(store->GetInt("Coins"), 70);
}

// After Flush the main file alone must hold every write: the log may be lost with the device's cache.
TEST_F(SqlitePreferenceStoreTest, FlushPutsEveryWriteIntoTheDatabaseFile) {
    auto store = SqlitePreferenceStore::Open(File());
    ASSERT_TRUE(IsSqlite(store));
    store->SetInt("Coins", 340);
    store->SetFloat("livingroomEnergy", 62.5f);
    store->SetString("LastRoom", "KitchenRoom");
    store->DeleteKey("Coins");
    store->SetInt("XpLevel", 120);

    store->Flush();
    const fs::path copy = folder.path / "copy" / "prefs.db";
    fs::create_directories(copy.parent_path());
    fs::copy_file(File(), copy);

    auto reopened = SqlitePreferenceStore::Open(copy);
    ASSERT_TRUE(IsSqlite(reopened));
    EXPECT_EQ(storetest::Snapshot(*reopened), storetest::Snapshot(*store));
    EXPECT_EQ(log.Problems(), "");
}

// The game thread never checkpoints, so without the background thread the log would only ever grow.
TEST_F(SqlitePreferenceStoreTest, WritesReachTheDatabaseFileWithoutFlush) {
    auto store = SqlitePreferenceStore::Open(File());
    ASSERT_TRUE(IsSqlite(store));
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    // The rows need well over 16 KB; the wait is bounded only so a broken build fails instead of hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (fs::file_size(File()) < 16384 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(fs::file_size(File()), 16384u);
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* reason;  // expected in the warning
};

TEST_F(SqlitePreferenceStoreTest, UnusableFilesAreMovedAsideWithTheirCompanionsAndTheGameStartsFresh) {
    const std::vector<DamageCase> cases = {
        {"text file", [](const fs::path& f) { storetest::WriteFile(f, "saved games, but not a database\n"); },
         "not a database"},
        {"a few bytes", [](const fs::path& f) { storetest::WriteFile(f, "x"); }, "too short"},
        {"random bytes with a stray log",
         [](const fs::path& f) {
             storetest::WriteFile(f, RandomBytes(8192));
             storetest::WriteFile(WithSuffix(f, "-wal"), RandomBytes(4096));
         },
         "not a database"},
        {"database header then garbage",
         [](const fs::path& f) {
             storetest::WriteFile(f, std::string("SQLite format 3\0", 16) + RandomBytes(4080));
         },
         "not a database"},
        {"truncated database",
         [](const fs::path& f) {
             MakeFullStore(f);
             fs::resize_file(f, fs::file_size(f) / 2);
         },
         "malformed"},
        {"newer schema",
         [](const fs::path& f) {
             MakeFullStore(f);
             PatchSchemaVersion(f, 2);
         },
         "schema version 2 is newer"},
        {"another program's database",
         [](const fs::path& f) {
             MakeFullStore(f);
             PatchSchemaVersion(f, 0);
         },
         "another program"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        storetest::TempFolder caseFolder;
        const fs::path file = caseFolder.path / "prefs.db";
        c.damage(file);
        std::map<std::string, std::string> original;
        for (const char* suffix : {"", "-wal", "-shm"}) {
            if (fs::exists(WithSuffix(file, suffix)))
                original[suffix] = storetest::ReadFile(WithSuffix(file, suffix));
        }
        log.lines.clear();

        auto store = SqlitePreferenceStore::Open(file);

        ASSERT_TRUE(IsSqlite(store)) << log.Problems();
        EXPECT_TRUE(store->Keys().empty());
        const std::vector<fs::path> aside = AsideFiles(file);
        ASSERT_EQ(aside.size(), 1u);
        for (const auto& [suffix, bytes] : original) {
            EXPECT_EQ(storetest::ReadFile(WithSuffix(aside[0], suffix)), bytes) << "file" << suffix;
        }
        ASSERT_EQ(log.Count(LogLevel::Warning), 1) << log.Problems();
        EXPECT_EQ(log.Count(LogLevel::Error), 0) << log.Problems();
        const std::string warning = log.Problems();
        EXPECT_NE(warning.find(file.string()), std::string::npos) << warning;
        EXPECT_NE(warning.find(aside[0].string()), std::string::npos) << warning;
        EXPECT_NE(warning.find(c.reason), std::string::npos) << warning;

        store->SetInt("Coins", 100);
        store.reset();
        store = SqlitePreferenceStore::Open(file);
        EXPECT_EQ(store->GetInt("Coins"), 100);
        EXPECT_EQ(AsideFiles(file).size(), 1u);
    }
}

TEST_F(SqlitePreferenceStoreTest, RepeatedDamageKeepsEveryEarlierCopy) {
    for (const char* content : {"first broken file", "second broken file", "third broken file"}) {
        storetest::WriteFile(File(), content);
        auto store = SqlitePreferenceStore::Open(File());
        ASSERT_TRUE(IsSqlite(store));
    }
    std::vector<std::string> kept;
    for (const fs::path& aside : AsideFiles(File())) kept.push_back(storetest::ReadFile(aside));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept,
              (std::vector<std::string>{"first broken file", "second broken file", "third broken file"}));
}

}  // namespace
}  // namespace engine
