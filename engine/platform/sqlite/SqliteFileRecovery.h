#pragma once
// Keeps an unusable database file (and its log companions) under a new name so a fresh one can take its
// place.
#include <filesystem>
#include <string_view>
#include <vector>

namespace engine {

class SqliteFileRecovery {
  public:
    // Renames file, file-wal and file-shm to file.corrupt-<timestamp>[-n]; logs a warning naming the file
    // and the reason. Returns the new name, or an empty path (with an error logged) when a rename failed.
    static std::filesystem::path MoveAside(const std::filesystem::path& file, std::string_view reason);

    // The log companions (-wal, -shm) that exist next to the file now.
    static std::vector<std::filesystem::path> Companions(const std::filesystem::path& file);
    // Removes empty companions SQLite made while looking at a file that is not kept, so a file is moved
    // aside exactly as found.
    static void DropNewCompanions(const std::filesystem::path& file,
                                  const std::vector<std::filesystem::path>& before);

    // Makes a rename or a newly created file in this folder survive a power loss.
    static void SyncDirectory(const std::filesystem::path& folder);
};

}  // namespace engine
