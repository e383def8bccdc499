/*
 * Moves a database and its log companions out of the way under one free name, and tidies up after
 * a failed attempt to open it. A list from Companions, taken before SQLite opens the file, is the
 * baseline that DropNewCompanions compares against later. Existence is tested on the directory
 * entry itself, so even a link to nothing counts as present.
 */
#include "engine/platform/sqlite/SqliteFileRecovery.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <ctime>
#include <string>
#include <system_error>

#include "engine/core/Log.h"

namespace engine {
namespace {
namespace fs = std::filesystem;

// SQLite keeps these next to the database; a stale log must never meet a fresh database.
constexpr std::array<const char*, 2> COMPANION_SUFFIXES = {"-wal", "-shm"};

// Appends to the file name itself: prefs.db with -wal gives prefs.db-wal, where the / operator
// would add a path component.
fs::path WithSuffix(const fs::path& file, std::string_view suffix) {
    fs::path result = file;
    result += suffix;
    return result;
}

// Counts in whole seconds, so two moves within one second get the same text and FreeName has to
// tell them apart.
std::string Timestamp() {
    std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// The first name not taken by this file or its companions, so earlier moved-aside files are never
// overwritten.
fs::path FreeName(const fs::path& file) {
    const fs::path base = WithSuffix(file, ".corrupt-" + Timestamp());
    // The first try carries no number; the next ones end in -2, -3 and so on.
    for (int attempt = 1;; ++attempt) {
        fs::path candidate = base;
        if (attempt > 1) {
            candidate += "-";
            candidate += std::to_string(attempt);
        }
        std::error_code ec;
        bool taken = fs::exists(fs::symlink_status(candidate, ec));
        for (const char* suffix : COMPANION_SUFFIXES) {
            // A leftover companion alone also blocks the name, since SQLite would pair it with the
            // database moved there.
            taken = taken || fs::exists(fs::symlink_status(WithSuffix(candidate, suffix), ec));
        }
        if (!taken) return candidate;
    }
}

bool Rename(const fs::path& from, const fs::path& to) {
    std::error_code ec;
    fs::rename(from, to, ec);
    if (ec) {
        Log::Error("Preference store: could not rename " + from.string() + " to " + to.string() + ": " +
                   ec.message());
        return false;
    }
    return true;
}
}  // namespace

fs::path SqliteFileRecovery::MoveAside(const fs::path& file, std::string_view reason) {
    const fs::path target = FreeName(file);
    // The main file goes first, so if this rename fails nothing has been moved yet. Its companions
    // follow under the same new name, which keeps the set readable together.
    if (!Rename(file, target)) return {};
    for (const char* suffix : COMPANION_SUFFIXES) {
        const fs::path companion = WithSuffix(file, suffix);
        std::error_code ec;
        if (fs::exists(fs::symlink_status(companion, ec)) && !Rename(companion, WithSuffix(target, suffix)))
            return {};
    }
    // Done after the last rename, so one sync covers the whole set.
    SyncDirectory(file.parent_path());
    Log::Warning("Preference store " + file.string() + " is unusable (" + std::string(reason) +
                 "); kept it as " + target.string() + " and starting with fresh saved state");
    return target;
}

std::vector<fs::path> SqliteFileRecovery::Companions(const fs::path& file) {
    std::vector<fs::path> found;
    for (const char* suffix : COMPANION_SUFFIXES) {
        std::error_code ec;
        fs::path companion = WithSuffix(file, suffix);
        if (fs::exists(fs::symlink_status(companion, ec))) found.push_back(std::move(companion));
    }
    return found;
}

void SqliteFileRecovery::DropNewCompanions(const fs::path& file, const std::vector<fs::path>& before) {
    for (const fs::path& companion : Companions(file)) {
        // What was there before the attempt belongs to the file as found and stays, even when
        // empty.
        if (std::find(before.begin(), before.end(), companion) != before.end()) continue;
        std::error_code ec;
        // A link, a folder or a log with content is left alone.
        if (fs::is_regular_file(fs::symlink_status(companion, ec)) && fs::file_size(companion, ec) == 0 &&
            !ec)
            fs::remove(companion, ec);
    }
}

void SqliteFileRecovery::SyncDirectory(const fs::path& folder) {
    // A bare file name has an empty parent path, which stands for the current folder.
    int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    // Syncing is best effort: callers get no result and carry on.
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

}  // namespace engine
