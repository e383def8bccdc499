// The game binary's handling of its data folder: bad names, fresh starts and a second copy.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/platform/sqlite/DataFolderLock.h"
#include "engine/platform/sqlite/SqlitePreferenceStore.h"
#include "tests/engine/storage/StoreTestSupport.h"

// POSIX leaves it to the program to declare this. Handing it to posix_spawn passes on the driver
// settings made with setenv.
extern char** environ;

namespace {
namespace fs = std::filesystem;

struct GameRun {
    // Stays -1 when the pipe or the spawn fails, so a run that never started matches neither 0 nor
    // 2.
    int exitCode = -1;
    std::string errors;  // what it wrote to stderr
};

// Runs the game headless for a frame with these options and waits for it.
GameRun RunGame(std::vector<std::string> options) {
    std::vector<std::string> args = {LUMI_BINARY, "--headless", "--frames", "1"};
    args.insert(args.end(), options.begin(), options.end());
    std::vector<char*> argv;
    // The pointers lead into the strings of args, so args must not change or go away before the
    // spawn.
    for (std::string& arg : args) argv.push_back(arg.data());
    argv.push_back(nullptr);
    int errPipe[2];
    if (pipe(errPipe) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // These actions run in the child in this order: stderr goes into the pipe, the unused read end
    // is closed, and stdout is thrown away.
    posix_spawn_file_actions_adddup2(&actions, errPipe[1], STDERR_FILENO);
    posix_spawn_file_actions_addclose(&actions, errPipe[0]);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    // Set in the test process before the spawn, so the game inherits them and needs neither a
    // screen nor a sound device.
    setenv("SDL_VIDEODRIVER", "dummy", 1);
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    setenv("ALSOFT_DRIVERS", "null", 1);
    pid_t pid = 0;
    const int spawned = posix_spawn(&pid, argv[0], &actions, nullptr, argv.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The parent's copy of the write end must go before reading; while it is open, read would
    // never report the end and the loop would hang.
    close(errPipe[1]);
    GameRun run;
    char buffer[4096];
    ssize_t n = 0;
    // Reads to the end before waiting. The other way round, a game that filled the pipe would
    // block on writing while the test blocked in waitpid.
    while ((n = read(errPipe[0], buffer, sizeof buffer)) > 0)
        run.errors.append(buffer, static_cast<std::size_t>(n));
    close(errPipe[0]);
    if (spawned != 0) return run;
    int status = 0;
    waitpid(pid, &status, 0);
    // An exit with 2 gives 2; death by signal 11 gives 139, as a shell reports it, so a crash is
    // not mistaken for a refusal.
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
    return run;
}

TEST(DataFolderTest, AnEmptyDataFolderNameIsRefusedWithOneLine) {
    const GameRun run = RunGame({"--data-dir", ""});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, "lumi: --data-dir needs a folder, got an empty name\n");
}

// Only the game's own saved state goes; everything else in the folder, and moved-aside stores, stay.
TEST(DataFolderTest, FreshDataRemovesOnlyTheGamesOwnFiles) {
    engine::storetest::TempFolder folder;
    const fs::path& dir = folder.path;
    engine::SqlitePreferenceStore::Open(dir / "prefs.db")->SetInt("Coins", 999);
    const std::vector<std::string> removed = {"prefs.db-wal", "imageduzorez_3_0.png",
                                              "imageduzorez_12_4.png"};
    // Some are near misses: "imageduzorez_.png.bak" starts like a removed picture and the corrupt
    // store starts with "prefs.db", so matching on the start of a name alone would fail here.
    const std::vector<std::string> kept = {"notes.txt", "imageduzorez_.png.bak", "photo.png",
                                           "prefs.db.corrupt-20260101-000000", "music/song.ogg"};
    for (const auto& name : removed) engine::storetest::WriteFile(dir / name, "");
    fs::create_directories(dir / "music");
    for (const auto& name : kept) engine::storetest::WriteFile(dir / name, "keep me");

    const GameRun run = RunGame({"--data-dir", dir.string(), "--fresh-data"});

    ASSERT_EQ(run.exitCode, 0) << run.errors;
    for (const auto& name : kept) EXPECT_EQ(engine::storetest::ReadFile(dir / name), "keep me") << name;
    for (const auto& name : removed) EXPECT_FALSE(fs::exists(dir / name)) << name;
    // The -1 is the fallback passed to GetInt, so getting it back shows that the key is gone and
    // not merely set to 0.
    EXPECT_EQ(engine::SqlitePreferenceStore::Open(dir / "prefs.db")->GetInt("Coins", -1), -1);
}

TEST(DataFolderTest, ASecondCopyOnTheSameFolderStopsWithOneLine) {
    engine::storetest::TempFolder folder;
    // Lives until the test ends, so the test process holds the folder for the whole run and the
    // spawned game is the second copy.
    engine::DataFolderLock first;
    std::string error;
    ASSERT_EQ(first.Take(folder.path, error), engine::DataFolderLock::Result::Held) << error;
    engine::SqlitePreferenceStore::Open(folder.path / "prefs.db")->SetInt("Coins", 5);

    const GameRun run = RunGame({"--data-dir", folder.path.string(), "--fresh-data"});

    EXPECT_EQ(run.exitCode, 2);
    EXPECT_EQ(run.errors, "lumi: another copy of the game is already using " + folder.path.string() +
                              "; close it first\n");
    // It stopped before touching anything, --fresh-data included.
    EXPECT_EQ(engine::SqlitePreferenceStore::Open(folder.path / "prefs.db")->GetInt("Coins"), 5);
}

}  // namespace
