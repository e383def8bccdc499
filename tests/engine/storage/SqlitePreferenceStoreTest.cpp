// The SQLite store's file handling: folders, flushing, moving unusable files aside untouched, and keeping
// changes in memory while the file cannot be written.
#include "engine/platform/sqlite/SqlitePreferenceStore.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <fstream>
#include <functional>
#include <random>
#include <thread>

#include "engine/platform/sqlite/SqliteConnection.h"
#include "engine/platform/sqlite/SqliteFileHeader.h"
#include "tests/engine/storage/StoreTestSupport.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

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
    ASSERT_FALSE(store->SavingFails());
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
}

// SQLite keeps header numbers big-endian: the schema version at byte 60, the application id at 68.
void PatchHeader(const fs::path& file, std::streamoff offset, std::uint32_t value) {
    std::fstream out(file, std::ios::binary | std::ios::in | std::ios::out);
    out.seekp(offset);
    const char bytes[4] = {static_cast<char>(value >> 24), static_cast<char>(value >> 16),
                           static_cast<char>(value >> 8), static_cast<char>(value)};
    out.write(bytes, sizeof bytes);
}
constexpr std::streamoff SCHEMA_VERSION_AT = 60;
constexpr std::streamoff APPLICATION_ID_AT = 68;

// A database some other program made, in its own journal mode.
void MakeForeignDatabase(const fs::path& file, bool wal, int schemaVersion = 7) {
    SqliteConnection connection;
    ASSERT_EQ(connection.Open(file, true), 0);
    if (wal) {
        std::string mode;
        ASSERT_EQ(connection.QueryText("PRAGMA journal_mode=WAL", mode), 0);
    }
    const std::string fill = "PRAGMA user_version=" + std::to_string(schemaVersion) +
                             "; CREATE TABLE notes(text); INSERT INTO notes VALUES('x')";
    ASSERT_EQ(connection.Exec(fill.c_str()), 0);
}

std::string RandomBytes(std::size_t count) {
    std::mt19937 random(7);
    std::string bytes(count, '\0');
    for (char& byte : bytes) byte = static_cast<char>(random());
    return bytes;
}

// Every file in the folder with its bytes (links as their target's name), for "left exactly as found".
std::map<std::string, std::string> FolderContents(const fs::path& folder) {
    std::map<std::string, std::string> contents;
    for (const auto& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        if (entry.is_symlink()) {
            contents[name] = "link to " + fs::read_symlink(entry.path()).string();
        } else if (entry.is_regular_file()) {
            contents[name] = storetest::ReadFile(entry.path());
        } else {
            contents[name] = "folder";
        }
    }
    return contents;
}

class SqlitePreferenceStoreTest : public testing::Test {
  protected:
    fs::path File() const { return folder.path / "prefs.db"; }

    storetest::LogCapture log;
    storetest::TempFolder folder;
};

TEST_F(SqlitePreferenceStoreTest, CreatesMissingFoldersAndStampsTheFileAsOurs) {
    const fs::path file = folder.path / "data" / "lumi" / "prefs.db";
    {
        auto store = SqlitePreferenceStore::Open(file);
        EXPECT_FALSE(store->SavingFails());
        store->SetInt("Coins", 100);
    }
    EXPECT_EQ(SqliteFileHeader::Read(file).applicationId, SqliteFileHeader::APPLICATION_ID);
    auto store = SqlitePreferenceStore::Open(file);
    EXPECT_EQ(store->GetInt("Coins"), 100);
    EXPECT_EQ(log.Problems(), "");
}

// Stores made before the stamp existed are kept and stamped.
TEST_F(SqlitePreferenceStoreTest, AnUnstampedStoreOfOursIsKeptAndStamped) {
    SqlitePreferenceStore::Open(File())->SetInt("Coins", 42);
    PatchHeader(File(), APPLICATION_ID_AT, 0);
    SqlitePreferenceStore::Open(File()).reset();
    EXPECT_EQ(SqliteFileHeader::Read(File()).applicationId, SqliteFileHeader::APPLICATION_ID);
    EXPECT_EQ(SqlitePreferenceStore::Open(File())->GetInt("Coins"), 42);
    EXPECT_TRUE(AsideFiles(File()).empty());
    EXPECT_EQ(log.Problems(), "");
}

// Nothing can be made where the folder should be: changes wait in memory and are saved once it works.
TEST_F(SqlitePreferenceStoreTest, ChangesWaitInMemoryUntilTheFileCanBeMade) {
    const fs::path blocker = folder.path / "blocker";
    storetest::WriteFile(blocker, "a file where the folder should be");
    const fs::path file = blocker / "prefs.db";

    auto store = SqlitePreferenceStore::Open(file);
    EXPECT_TRUE(store->SavingFails());
    store->SetInt("Coins", 5);
    store->SetString("lastLoadedScene", "KitchenRoom");
    store->DeleteKey("lastLoadedScene");
    EXPECT_EQ(store->GetInt("Coins"), 5);
    EXPECT_FALSE(store->HasKey("lastLoadedScene"));
    EXPECT_FALSE(store->RetryNow());
    EXPECT_EQ(log.Count(LogLevel::Error), 1) << log.Problems();
    EXPECT_NE(log.Problems().find(file.string()), std::string::npos) << log.Problems();
    EXPECT_EQ(storetest::ReadFile(blocker), "a file where the folder should be");

    fs::remove(blocker);
    EXPECT_TRUE(store->RetryNow());
    EXPECT_FALSE(store->SavingFails());
    store.reset();
    auto reopened = SqlitePreferenceStore::Open(file);
    EXPECT_EQ(storetest::Snapshot(*reopened), (std::map<std::string, std::string>{{"Coins", "int 5"}}));
}

// A second process holding the file must not make it look damaged: it is left alone, its saved state
// still reads, and changes made meanwhile land on top of it once it is free.
TEST_F(SqlitePreferenceStoreTest, AFileHeldByAnotherProcessStillReadsAndGetsTheChangesLater) {
    {
        auto first = SqlitePreferenceStore::Open(File());
        first->SetInt("Coins", 70);
        first->SetInt("XpLevel", 120);
    }
    int ready[2];
    ASSERT_EQ(pipe(ready), 0);
    pid_t holder = fork();
    ASSERT_GE(holder, 0);
    if (holder == 0) {
        close(ready[0]);
        auto store = SqlitePreferenceStore::Open(File());
        const char opened = store->SavingFails() ? 0 : 1;
        if (write(ready[1], &opened, 1) != 1) _exit(1);
        pause();
        _exit(0);
    }
    close(ready[1]);
    char opened = 0;
    const bool holderReported = read(ready[0], &opened, 1) == 1;
    close(ready[0]);

    auto store = holderReported ? SqlitePreferenceStore::Open(File()) : nullptr;
    const bool failedWhileHeld = store && store->SavingFails();
    if (store) store->SetInt("Coins", 80);
    const bool retriedWhileHeld = store && store->RetryNow();
    kill(holder, SIGKILL);
    waitpid(holder, nullptr, 0);

    ASSERT_EQ(opened, 1);
    ASSERT_TRUE(store);
    EXPECT_TRUE(failedWhileHeld);
    EXPECT_FALSE(retriedWhileHeld);
    EXPECT_EQ(store->GetInt("XpLevel"), 120);
    EXPECT_EQ(store->GetInt("Coins"), 80);
    EXPECT_TRUE(AsideFiles(File()).empty());
    EXPECT_NE(log.Problems().find("locked"), std::string::npos) << log.Problems();

    EXPECT_TRUE(store->RetryNow());
    store.reset();
    auto reopened = SqlitePreferenceStore::Open(File());
    EXPECT_EQ(storetest::Snapshot(*reopened),
              (std::map<std::string, std::string>{{"Coins", "int 80"}, {"XpLevel", "int 120"}}));
}

// `ulimit -f` stands in for a full disk: with SIGXFSZ ignored, writes fail with EFBIG instead of ending
// the process, the changes wait in memory, and they are saved once there is room again.
TEST_F(SqlitePreferenceStoreTest, AFullDiskKeepsChangesUntilThereIsRoomAgain) {
    pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        signal(SIGXFSZ, SIG_IGN);
        auto store = SqlitePreferenceStore::Open(File());
        store->SetInt("Coins", 1);
        store->Flush();
        rlimit limit{};
        getrlimit(RLIMIT_FSIZE, &limit);
        rlimit tight = limit;
        tight.rlim_cur = 256 * 1024;
        if (setrlimit(RLIMIT_FSIZE, &tight) != 0) _exit(240);
        int written = 0;
        while (!store->SavingFails() && written < 200) {
            store->SetString("big" + std::to_string(written), std::string(4000, 'b'));
            ++written;
        }
        if (!store->SavingFails()) _exit(241);
        store->SetInt("Coins", 2);
        if (store->GetInt("Coins") != 2) _exit(242);
        if (store->GetString("big" + std::to_string(written - 1)).size() != 4000) _exit(243);
        if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(244);
        if (!store->RetryNow() || store->SavingFails()) _exit(245);
        _exit(written);  // how many keys to expect, through the exit status
    }
    int status = 0;
    waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status)) << "killed by signal " << WTERMSIG(status);
    const int written = WEXITSTATUS(status);
    ASSERT_LT(written, 200) << "child failed at step " << written;
    ASSERT_GT(written, 0);

    auto store = SqlitePreferenceStore::Open(File());
    EXPECT_EQ(store->GetInt("Coins"), 2);
    EXPECT_EQ(store->GetString("big" + std::to_string(written - 1)), std::string(4000, 'b'));
    EXPECT_EQ(store->Keys().size(), static_cast<std::size_t>(written) + 1);
}

// After Flush the main file alone must hold every write: the log may be lost with the device's cache.
TEST_F(SqlitePreferenceStoreTest, FlushPutsEveryWriteIntoTheDatabaseFile) {
    auto store = SqlitePreferenceStore::Open(File());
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
    EXPECT_FALSE(reopened->SavingFails());
    EXPECT_EQ(storetest::Snapshot(*reopened), storetest::Snapshot(*store));
    EXPECT_EQ(log.Problems(), "");
}

// The game thread never checkpoints, so without the background thread the log would only ever grow.
TEST_F(SqlitePreferenceStoreTest, WritesReachTheDatabaseFileWithoutFlush) {
    auto store = SqlitePreferenceStore::Open(File());
    for (int i = 0; i < 300; ++i) store->SetString("key" + std::to_string(i), std::string(100, 'v'));
    // The rows need well over 16 KB; the wait is bounded only so a broken build fails instead of hanging.
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    while (fs::file_size(File()) < 16384 && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_GE(fs::file_size(File()), 16384u);
}

// A burst of writes outruns the background checkpoints; the log must still stay small.
TEST_F(SqlitePreferenceStoreTest, TheLogStaysBoundedUnderABurstOfWrites) {
    auto store = SqlitePreferenceStore::Open(File());
    std::uintmax_t largest = 0;
    for (int i = 0; i < 20000; ++i) {
        store->SetInt("key" + std::to_string(i % 16), i);
        std::error_code ec;
        largest = std::max(largest, fs::file_size(WithSuffix(File(), "-wal"), ec));
    }
    EXPECT_LE(largest, 2u * 1024 * 1024);
    EXPECT_EQ(store->GetInt("key15"), 19999);
}

struct DamageCase {
    const char* name;
    std::function<void(const fs::path&)> damage;
    const char* reason;  // expected in the warning
};

TEST_F(SqlitePreferenceStoreTest, UnusableFilesAreMovedAsideUntouchedAndTheGameStartsFresh) {
    const std::vector<DamageCase> cases = {
        {"text file",
         [](const fs::path& f) {
             std::string text;
             for (int line = 0; line < 10; ++line) text += "saved games, but not a database\n";
             storetest::WriteFile(f, text);
         },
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
         "another program"},
        {"truncated database",
         [](const fs::path& f) {
             MakeFullStore(f);
             fs::resize_file(f, fs::file_size(f) / 2);
         },
         "malformed"},
        {"newer schema",
         [](const fs::path& f) {
             MakeFullStore(f);
             PatchHeader(f, SCHEMA_VERSION_AT, 2);
         },
         "schema version 2 is newer"},
        {"another program's database", [](const fs::path& f) { MakeForeignDatabase(f, false); },
         "another program"},
        {"another program's database in WAL mode", [](const fs::path& f) { MakeForeignDatabase(f, true); },
         "another program"},
        // Without an application id, only the table tells: the file is still moved aside untouched.
        {"another program's database with our schema version",
         [](const fs::path& f) { MakeForeignDatabase(f, true, 1); }, "unexpected table layout"},
        {"a folder in its place",
         [](const fs::path& f) {
             fs::create_directories(f / "inside");
             storetest::WriteFile(f / "inside" / "note.txt", "someone's file");
         },
         "a folder"},
        {"a link to nothing", [](const fs::path& f) { fs::create_symlink(f.parent_path() / "gone.db", f); },
         "a link to nothing"},
    };
    for (const DamageCase& c : cases) {
        SCOPED_TRACE(c.name);
        storetest::TempFolder caseFolder;
        const fs::path file = caseFolder.path / "prefs.db";
        c.damage(file);
        // What was there, under the names it will be kept as.
        std::map<std::string, std::string> original;
        for (const auto& [name, bytes] : FolderContents(caseFolder.path)) original[name.substr(8)] = bytes;
        log.lines.clear();

        auto store = SqlitePreferenceStore::Open(file);

        EXPECT_FALSE(store->SavingFails()) << log.Problems();
        EXPECT_TRUE(store->Keys().empty());
        const std::vector<fs::path> aside = AsideFiles(file);
        ASSERT_EQ(aside.size(), 1u);
        std::map<std::string, std::string> kept;
        const std::string asideName = aside[0].filename().string();
        for (const auto& [name, bytes] : FolderContents(caseFolder.path)) {
            if (name.starts_with(asideName)) kept[name.substr(asideName.size())] = bytes;
        }
        EXPECT_EQ(kept, original);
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
        ASSERT_FALSE(store->SavingFails());
    }
    std::vector<std::string> kept;
    for (const fs::path& aside : AsideFiles(File())) kept.push_back(storetest::ReadFile(aside));
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(kept,
              (std::vector<std::string>{"first broken file", "second broken file", "third broken file"}));
}

}  // namespace
}  // namespace engine
